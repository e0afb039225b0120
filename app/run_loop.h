#pragma once
// The frame loop: window events, the script's commands due, one world step, drawing, pacing.
// A window runs on the real clock capped at the world's frame rate by sleeping; a headless run
// advances the clock by fixed 1/30 s steps as fast as it can and draws only the first frame
// and screenshots.
#include <chrono>
#include <filesystem>

#include "app/script_runner.h"

namespace engine {
class World;
class SdlRuntime;
}  // namespace engine

namespace app {

struct LoopSettings {
  bool headless = false;
  ScriptRunner* script = nullptr;                 // optional
  std::filesystem::path screenshotDir;            // where shots go
  std::chrono::steady_clock::time_point started;  // for the start-up figure in the log
  bool frameStats = false;                        // log the frame figures every 10 s
};

// Runs until the window closes, the game quits or the script ends; returns the exit status
// (1 when the script failed).
int RunLoop(engine::World& world, engine::SdlRuntime& runtime, const LoopSettings& settings);

}  // namespace app
