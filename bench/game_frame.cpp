// Whole frames of the real game (splash, main scene, a 20 x 20 puzzle opened as --play does),
// drawn by the software renderer in an offscreen window:
//   BM_GameIdleBoard20  nothing changes: world step and drawing
//   BM_GameDragBoard20  the pointer held down and dragged along a row, one cell a frame
//   BM_GameFrameBig     the same drag in a 1080 x 1920 window
// Counters: step_ms and draw_ms per frame, rss_MB of the process with the board up.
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

namespace {

using Clock = std::chrono::steady_clock;

// The data folder of a player at chapter 8, whose first puzzle is 20 x 20.
std::filesystem::path PlayerAtChapter8() {
  auto dir = std::filesystem::temp_directory_path() / ("ravelune-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "prefs.json") << R"({"int": {"iChapter": 8, "iAutoX": 1, "iCheckError": 1, "iBColor": 0,
      "iBgm": 1, "iSound": 1, "iGameNum": 0, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 1, "iPopHow2": 1,
      "iPopHow3": 1}, "string": {"sClearInfo": ""}})";
  return dir;
}

struct GameOnScreen {
  std::filesystem::path data = PlayerAtChapter8();
  engine::LogCapture quiet;
  engine::SdlRuntime runtime;
  std::optional<engine::World> world;
  bool ok = false;
  double stepSeconds = 0, drawSeconds = 0;
  long frames = 0;

  explicit GameOnScreen(int width = 480, int height = 780) {
    engine::RuntimeSettings settings;
    settings.window.headless = true;
    settings.window.width = width;
    settings.window.height = height;
    settings.sound = false;
    std::string error;
    if (!runtime.Start(settings, error)) return;
    engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
    engine::SetDataDir(data);
    world.emplace();
    app::Options options;
    options.play = app::PlayTarget{8, 1, 1};
    if (!app::StartGame(options, *world)) return;
    // Past the logo and the title's entrance, with the puzzle up and its animations over.
    for (int i = 0; i < 30 * 12; ++i) {
      world->scenes().WaitForBackgroundReads();
      Frame();
    }
    ok = world->FindByPath("Screen/UIResolution/PlayScreen") != nullptr;
    stepSeconds = drawSeconds = 0;
    frames = 0;
  }
  ~GameOnScreen() {
    world.reset();
    engine::SetDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  void Frame() {
    Clock::time_point start = Clock::now();
    world->Step(1 / 30.0f);
    Clock::time_point stepped = Clock::now();
    runtime.DrawFrame(*world);
    stepSeconds += std::chrono::duration<double>(stepped - start).count();
    drawSeconds += std::chrono::duration<double>(Clock::now() - stepped).count();
    ++frames;
  }

  // A design point (top-left origin) of the board's row 13, cell 0..19.
  static engine::Vec2 RowCell(int cell) {
    return engine::Canvas::DesignPointToCanvas({240 + 23.5f * static_cast<float>(cell), 700});
  }

  void Report(benchmark::State& state) const {
    if (frames) {
      state.counters["step_ms"] = stepSeconds * 1000 / static_cast<double>(frames);
      state.counters["draw_ms"] = drawSeconds * 1000 / static_cast<double>(frames);
    }
    state.counters["rss_MB"] = bench::ResidentMegabytes();
  }
};

void Drag(benchmark::State& state, GameOnScreen& game) {
  auto& input = game.world->Get<engine::PointerInput>();
  input.PointerDown(GameOnScreen::RowCell(0));
  game.Frame();
  game.stepSeconds = game.drawSeconds = 0;
  game.frames = 0;
  int step = 0;
  for (auto _ : state) {
    int phase = ++step % 38;
    input.PointerMove(GameOnScreen::RowCell(phase < 19 ? phase : 38 - phase));
    game.Frame();
  }
  input.PointerUp(GameOnScreen::RowCell(0));
  game.Report(state);
}

void BM_GameIdleBoard20(benchmark::State& state) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  for (auto _ : state) game.Frame();
  game.Report(state);
}
BENCHMARK(BM_GameIdleBoard20)->Unit(benchmark::kMicrosecond);

void BM_GameDragBoard20(benchmark::State& state) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  Drag(state, game);
}
BENCHMARK(BM_GameDragBoard20)->Unit(benchmark::kMillisecond);

void BM_GameFrameBig(benchmark::State& state) {
  GameOnScreen game(1080, 1920);
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  Drag(state, game);
}
BENCHMARK(BM_GameFrameBig)->Unit(benchmark::kMillisecond);

}  // namespace
