#pragma once
// The real game started in an offscreen window with a data folder of its own, for benchmarks of
// whole frames: each frame's world step and drawing are timed apart.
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

namespace bench {

// A temporary data folder holding the given prefs.json, removed with the object.
struct PlayerFolder {
  std::filesystem::path dir;
  PlayerFolder(const std::string& tag, const std::string& prefs)
      : dir(std::filesystem::temp_directory_path() / ("ravelune-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << prefs;
  }
  ~PlayerFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

struct OffscreenGame {
  using Clock = std::chrono::steady_clock;
  PlayerFolder data;
  engine::LogCapture quiet;
  engine::SdlRuntime runtime;
  std::optional<engine::World> world;
  bool started = false;
  double stepSeconds = 0, drawSeconds = 0;
  long frames = 0;

  OffscreenGame(const std::string& tag, const std::string& prefs, const app::Options& options, int width = 480,
                int height = 780)
      : data(tag, prefs) {
    engine::RuntimeSettings settings;
    settings.window.headless = true;
    settings.window.width = width;
    settings.window.height = height;
    settings.sound = false;
    std::string error;
    if (!runtime.Start(settings, error)) return;
    engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
    engine::SetDataDir(data.dir);
    world.emplace();
    started = app::StartGame(options, *world);
  }
  ~OffscreenGame() {
    world.reset();
    engine::SetDataDir({});
  }

  // count frames of 1/30 s, each waiting for background scene reads first.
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
  void ResetTiming() {
    stepSeconds = drawSeconds = 0;
    frames = 0;
  }
  // step_ms and draw_ms per frame since the last reset, and the process's rss_MB.
  void Report(benchmark::State& state) const {
    if (frames) {
      state.counters["step_ms"] = stepSeconds * 1000 / static_cast<double>(frames);
      state.counters["draw_ms"] = drawSeconds * 1000 / static_cast<double>(frames);
    }
    state.counters["rss_MB"] = ResidentMegabytes();
  }
};

}  // namespace bench
