// Drawing a board-shaped frame (400 cells, 42 grid lines, 40 clue labels on the design canvas)
// with SDL's software renderer in an offscreen window, the way a headless run draws.
//   BM_RenderFrame      the draw list built and every item drawn and presented
//   BM_RenderIdleFrame  a whole frame with nothing changing: world step, draw list, no drawing
// Counter rss_MB: resident memory of the process with the runtime and the board up.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/resident_memory.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/sdl/sdl_runtime.h"

namespace {

struct BoardOnScreen {
  engine::SdlRuntime runtime;
  engine::World world;
  bool ok = false;

  BoardOnScreen() {
    engine::RuntimeSettings settings;
    settings.window.headless = true;
    settings.sound = false;
    std::string error;
    if (!runtime.Start(settings, error)) {
      engine::Log::Error(error);
      return;
    }
    std::string scenes = std::string(RAVELUNE_SOURCE_DIR) + "/tests/fixtures/scenes";
    engine::SetAssetRoot(scenes);
    ok = world.scenes().Instantiate(scenes + "/board.json").size() == 1;
    world.Step(1 / 30.0f);
    runtime.DrawFrame(world, true);
  }
};

void Report(benchmark::State& state, BoardOnScreen& board) {
  state.counters["items"] = static_cast<double>(board.runtime.drawList().items.size());
  state.counters["rss_MB"] = bench::ResidentMegabytes();
}

void BM_RenderFrame(benchmark::State& state) {
  BoardOnScreen board;
  if (!board.ok) return state.SkipWithError("no runtime or no board");
  for (auto _ : state) board.runtime.DrawFrame(board.world, true);
  Report(state, board);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_RenderIdleFrame(benchmark::State& state) {
  BoardOnScreen board;
  if (!board.ok) return state.SkipWithError("no runtime or no board");
  for (auto _ : state) {
    board.world.Step(1 / 30.0f);
    board.runtime.DrawFrame(board.world);
  }
  Report(state, board);
}
BENCHMARK(BM_RenderIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
