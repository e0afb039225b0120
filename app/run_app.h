#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_loop.h"
#include "app/script_runner.h"
#include "engine/sdl/sdl_runtime.h"

namespace engine {
class World;
}

namespace app {

// The program in three parts, so that a caller owning the frame clock (the browser) can step the
// loop between Start and Finish.
class App {
 public:
  App();
  ~App();
  // Flags, the runtime, the game's first scene. False when the program ends before its loop
  // (help shown, bad flags, content checked or damaged); exitStatus() then says how.
  bool Start(const std::vector<std::string>& args);
  FrameLoop& loop() { return *loop_; }
  engine::World& world() { return *world_; }
  engine::SdlRuntime& runtime() { return runtime_; }
  const Options& options() const { return options_; }
  // After the loop: the world gone, the window's place kept; the exit status.
  int Finish();
  int exitStatus() const { return exitStatus_; }

 private:
  Options options_;
  std::optional<ScriptRunner> script_;
  engine::SdlRuntime runtime_;
  std::unique_ptr<engine::World> world_;
  LoopSettings loopSettings_;
  std::unique_ptr<FrameLoop> loop_;
  int exitStatus_ = 0;
};

// The whole program on the desktop: flags, set-up, the frame loop; returns the exit status.
int RunApp(const std::vector<std::string>& args);
}  // namespace app
