// Frames of the real game on the chapter map, drawn by the software renderer offscreen:
//   BM_MapFrame      chapter 10 finished, its three pictures cycling (a cross-fade every 8 s)
//   BM_MapListFrame  the same map with the stage list open over it
// Counters: step_ms and draw_ms per frame; rss_MB with the map (and list) up, title_rss_MB at
// the title; start_to_list_ms, the wall time from the START tap to the list taking taps, and
// start_to_list_game_s, the same in game time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_start.h"
#include "app/options.h"
#include "bench/resident_memory.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/platform/player_prefs.h"
#include "engine/sdl/sdl_runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "game/browser/list_view.h"
#include "game/browser/main_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

// The data folder of a player who has finished the game, so chapter 10 shows as finished.
std::filesystem::path PlayerAtTheEnd() {
  auto dir = std::filesystem::temp_directory_path() / ("ravelune-map-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "prefs.json") << R"({"int": {"iChapter": 11, "iAutoX": 1, "iCheckError": 1, "iBColor": 0,
      "iBgm": 1, "iSound": 1, "iGameNum": 3, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 0, "iPopHow2": 0,
      "iPopHow3": 0}, "string": {"sClearInfo": ""}})";
  return dir;
}

struct MapOnScreen {
  std::filesystem::path data = PlayerAtTheEnd();
  engine::LogCapture quiet;
  engine::SdlRuntime runtime;
  std::optional<engine::World> world;
  MainScreen* map = nullptr;
  ListView* list = nullptr;
  double stepSeconds = 0, drawSeconds = 0, titleRss = 0, startToListMs = 0, startToListGame = 0;
  long frames = 0;

  explicit MapOnScreen(bool withList) {
    engine::RuntimeSettings settings;
    settings.window.headless = true;
    settings.window.width = 480;
    settings.window.height = 780;
    settings.sound = false;
    std::string error;
    if (!runtime.Start(settings, error)) return;
    engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
    engine::SetDataDir(data);
    world.emplace();
    if (!app::StartGame(app::Options{}, *world)) return;
    Frames(30 * 8);  // the logo and the title's entrance
    titleRss = bench::ResidentMegabytes();
    engine::GameObject* mapObject = world->FindByPath("Screen/UIResolution/MainScreen");
    if (!mapObject) return;
    map = mapObject->GetComponent<MainScreen>();
    list = world->FindByPath("Screen/UIResolution/MainScreen/Content/ListView")->GetComponent<ListView>();
    // START, then the Puzzle button as soon as the map takes taps, until the list does.
    const Clock::time_point tapped = Clock::now();
    int steps = 0;
    Tap({384, 1012});
    while (!(mapObject->activeInHierarchy() && !map->isFading) && steps < 30 * 10) Frames(1), ++steps;
    map->PuzzleButton();
    while ((!list->gameObject()->activeInHierarchy() || list->isFading) && steps < 30 * 20) Frames(1), ++steps;
    startToListMs = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
    startToListGame = (steps + 2) / 30.0;
    if (!withList) {
      list->ClickExit();
      Frames(30);
    }
    stepSeconds = drawSeconds = 0;
    frames = 0;
  }
  ~MapOnScreen() {
    world.reset();
    engine::SetDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  bool ok() const { return map && map->bStepChangMode; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world->scenes().WaitForBackgroundReads();
      Clock::time_point start = Clock::now();
      world->Step(1 / 30.0f);
      Clock::time_point stepped = Clock::now();
      runtime.DrawFrame(*world);
      stepSeconds += std::chrono::duration<double>(stepped - start).count();
      drawSeconds += std::chrono::duration<double>(Clock::now() - stepped).count();
      ++frames;
    }
  }
  void Tap(engine::Vec2 designPoint) {
    auto& input = world->Get<engine::PointerInput>();
    input.PointerDown(engine::Canvas::DesignPointToCanvas(designPoint));
    Frames(1);
    input.PointerUp(engine::Canvas::DesignPointToCanvas(designPoint));
    Frames(1);
  }
  void Report(benchmark::State& state) const {
    if (frames) {
      state.counters["step_ms"] = stepSeconds * 1000 / static_cast<double>(frames);
      state.counters["draw_ms"] = drawSeconds * 1000 / static_cast<double>(frames);
    }
    state.counters["rss_MB"] = bench::ResidentMegabytes();
    state.counters["title_rss_MB"] = titleRss;
    state.counters["start_to_list_ms"] = startToListMs;
    state.counters["start_to_list_game_s"] = startToListGame;
  }
};

void BM_MapFrame(benchmark::State& state) {
  MapOnScreen game(false);
  if (!game.ok()) return state.SkipWithError("the game did not reach a finished chapter's map");
  for (auto _ : state) game.Frames(1);
  game.Report(state);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

void BM_MapListFrame(benchmark::State& state) {
  MapOnScreen game(true);
  if (!game.ok()) return state.SkipWithError("the game did not reach a finished chapter's map");
  for (auto _ : state) game.Frames(1);
  game.Report(state);
}
BENCHMARK(BM_MapListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
