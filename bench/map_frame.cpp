// Frames of the real game on the chapter map (offscreen window, software renderer). The timed
// frame is the game's side of it: world step, layout and draw list.
//   BM_MapFrame      chapter 10 finished, its three pictures cycling (a cross-fade every 8 s)
//   BM_MapListFrame  the same map with the stage list open over it
// Counters: step_ms and draw_ms of 60 frames drawn by the renderer after the timed ones; rss_MB
// with the map (and list) up, title_rss_MB at the title; start_to_list_ms, the wall time from the
// START tap to the list taking taps, and start_to_list_game_s, the same in game time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/offscreen_game.h"
#include "engine/gfx/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/pointer_input.h"
#include "game/browser/list_view.h"
#include "game/browser/main_screen.h"

namespace {

// A player who has finished the game, so chapter 10 shows as finished.
constexpr const char* kPlayerAtTheEnd = R"({"int": {"iChapter": 11, "iAutoX": 1, "iCheckError": 1, "iBColor": 0,
    "iBgm": 1, "iSound": 1, "iGameNum": 3, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 0, "iPopHow2": 0,
    "iPopHow3": 0}, "string": {"sClearInfo": ""}})";

struct MapOnScreen : bench::OffscreenGame {
  MainScreen* map = nullptr;
  ListView* list = nullptr;
  double titleRss = 0, startToListMs = 0, startToListGame = 0;

  explicit MapOnScreen(bool withList) : OffscreenGame("map-bench", kPlayerAtTheEnd, app::Options{}) {
    if (!started) return;
    Frames(30 * 8);  // the logo and the title's entrance
    titleRss = bench::ResidentMegabytes();
    engine::GameObject* mapObject = world->FindByPath("Screen/UIResolution/MainScreen");
    engine::GameObject* listObject = world->FindByPath("Screen/UIResolution/MainScreen/Content/ListView");
    if (!mapObject || !listObject) return;
    map = mapObject->GetComponent<MainScreen>();
    list = listObject->GetComponent<ListView>();
    // START, then the Puzzle button as soon as the map takes taps, until the list does.
    const auto tapped = Clock::now();
    int steps = 2;
    Tap({384, 1012});
    for (; !(mapObject->activeInHierarchy() && !map->isFading) && steps < 30 * 10; ++steps) Frames(1);
    map->PuzzleButton();
    for (; (!listObject->activeInHierarchy() || list->isFading) && steps < 30 * 20; ++steps) Frames(1);
    startToListMs = std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
    startToListGame = steps / 30.0;
    if (!withList) {
      list->ClickExit();
      Frames(30);
    }
    ResetTiming();
  }
  bool ok() const { return map && map->bStepChangMode; }

  void Tap(engine::Vec2 designPoint) {
    auto& input = world->Get<engine::PointerInput>();
    input.PointerDown(engine::Canvas::DesignPointToCanvas(designPoint));
    Frames(1);
    input.PointerUp(engine::Canvas::DesignPointToCanvas(designPoint));
    Frames(1);
  }
  void ReportMap(benchmark::State& state) const {
    Report(state);
    state.counters["title_rss_MB"] = titleRss;
    state.counters["start_to_list_ms"] = startToListMs;
    state.counters["start_to_list_game_s"] = startToListGame;
  }
};

void GameSideFrames(benchmark::State& state, MapOnScreen& game) {
  engine::DrawList list;
  for (auto _ : state) {
    game.world->Step(1 / 30.0f);
    engine::BuildDrawList(*game.world, list);
    benchmark::DoNotOptimize(list);
  }
  game.ResetTiming();
  game.Frames(60);
  game.ReportMap(state);
}

void BM_MapFrame(benchmark::State& state) {
  MapOnScreen game(false);
  if (!game.ok()) return state.SkipWithError("the game did not reach a finished chapter's map");
  GameSideFrames(state, game);
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

void BM_MapListFrame(benchmark::State& state) {
  MapOnScreen game(true);
  if (!game.ok()) return state.SkipWithError("the game did not reach a finished chapter's map");
  GameSideFrames(state, game);
}
BENCHMARK(BM_MapListFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
