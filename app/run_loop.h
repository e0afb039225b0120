#pragma once
// The frame loop: window events, the script's commands due, one world step, drawing, pacing.
// A window runs on the real clock capped at the world's frame rate by sleeping; a headless run
// advances the clock by fixed 1/30 s steps as fast as it can and draws only the first frame
// and screenshots. Step runs one frame, for a caller that owns the clock (the browser's
// animation frames); RunBlocking is the desktop's loop around it.
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/frame_stats.h"
#include "app/script_runner.h"
#include "app/still_frames.h"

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

class FrameLoop {
 public:
  static constexpr float kHeadlessStep = 1.0f / 30;
  static constexpr float kLongestFrame = 0.25f;  // a stalled window must not leap the game forward

  FrameLoop(engine::World& world, engine::SdlRuntime& runtime, const LoopSettings& settings);
  ~FrameLoop();

  // One frame of dt seconds: events, the script's commands due, one world step, drawing. False
  // once the loop is over (window closed, game quit, script ended or failed).
  bool Step(float dt);
  // After a Step: the seconds the world may rest before its next frame unless input comes
  // (0: the next frame is due). A caller that rested calls Rested.
  double restFor() const { return restFor_; }
  void Rested() { still_.Slept(); }
  bool firstFrame() const { return firstFrame_; }
  // What scripts act through: objects found by path, design points on the canvas.
  ScriptHost& host() { return *host_; }
  // Steps until the loop is over, sleeping between frames and while the world rests.
  void RunBlocking();
  // After the last Step: pending completions delivered, the quit told; the exit status.
  int Finish();

 private:
  engine::World& world_;
  engine::SdlRuntime& runtime_;
  const LoopSettings& settings_;
  std::unique_ptr<ScriptHost> host_;
  FrameStats stats_;
  StillFrames still_;
  bool firstFrame_ = true;
  double restFor_ = 0;
  int status_ = 0;
};

}  // namespace app
