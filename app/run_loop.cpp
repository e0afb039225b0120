/*
 * Runs the game frame by frame. Step handles events, the script, the world, drawing and the
 * figures in that order, and returns false when the program should end. RunBlocking calls it at
 * the target frame rate and sleeps whenever Step leaves a positive restFor_. firstFrame_ links the
 * two: until one frame is through, the script waits, drawing is requested even in a headless run,
 * and the pacer is not used. Finish comes after the last Step and gives the exit status.
 */
#include "app/run_loop.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/system.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/sdl_runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "services/completion_queue.h"

namespace app {
namespace {

// A window whose world is still sleeps until input or its next timed work. The longest sleep is
// a safety net for anything that changes without telling the world.
constexpr double kLongestSleep = 10;

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// ScriptKey added without a case here.
engine::KeyCode ToKeyCode(ScriptKey key) {
  switch (key) {
    case ScriptKey::Back:
      return engine::KeyCode::Escape;
    case ScriptKey::Up:
      return engine::KeyCode::UpArrow;
    case ScriptKey::Down:
      return engine::KeyCode::DownArrow;
    case ScriptKey::Left:
      return engine::KeyCode::LeftArrow;
    case ScriptKey::Right:
      return engine::KeyCode::RightArrow;
    case ScriptKey::Fill:
      return engine::KeyCode::Fill;
    case ScriptKey::Cross:
      return engine::KeyCode::Cross;
    case ScriptKey::Apply:
      return engine::KeyCode::Apply;
    case ScriptKey::Undo:
      return engine::KeyCode::Undo;
    case ScriptKey::Redo:
      return engine::KeyCode::Redo;
    case ScriptKey::Hint:
      return engine::KeyCode::Hint;
    case ScriptKey::Pause:
      return engine::KeyCode::Pause;
  }
  return engine::KeyCode::None;
}

// Scripts act on the world's input and the runtime's window.
class WorldScriptHost : public ScriptHost {
 public:
  // Holds references only, so the world and the runtime must outlive the host, and with it the
  // FrameLoop that owns it.
  WorldScriptHost(engine::World& world, engine::SdlRuntime& runtime, std::filesystem::path shots)
      : world_(world), runtime_(runtime), shots_(std::move(shots)) {}

  void PointerDown(engine::Vec2 p, engine::PointerButton button) override { input().PointerDown(p, button); }
  void PointerMove(engine::Vec2 p) override { input().PointerMove(p); }
  void PointerUp(engine::Vec2 p) override { input().PointerUp(p); }
  void KeyDown(ScriptKey key) override { input().KeyDown(ToKeyCode(key)); }
  void KeyUp(ScriptKey key) override { input().KeyUp(ToKeyCode(key)); }

  engine::Vec2 ScriptToCanvas(engine::Vec2 point) const override { return engine::Canvas::DesignPointToCanvas(point); }

  bool ObjectCentre(const std::string& path, engine::Vec2& centre, std::string& error) override {
    // The two failures have separate messages, so a script's author can tell a wrong path from an
    // object that exists but is switched off.
    engine::GameObject* object = world_.FindByPath(path);
    if (!object) {
      error = "no object at " + path;
      return false;
    }
    if (!object->activeInHierarchy()) {
      error = path + " is not active";
      return false;
    }
    engine::Vec2 corners[4];
    object->rectTransform().GetCanvasCorners(corners);
    // The mean of the corners is the centre in whatever order they come, and for a rotated
    // rectangle too: (0,0), (0,40), (100,40) and (100,0) give (50,20).
    centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
    return true;
  }

  bool SaveShot(const std::string& name, std::string& error) override {
    // ec keeps create_directories from throwing; the outcome reported to the script is that of
    // SaveScreenshot.
    std::error_code ec;
    std::filesystem::create_directories(shots_, ec);
    return runtime_.SaveScreenshot(world_, shots_ / (name + ".png"), error);
  }

 private:
  engine::PointerInput& input() { return world_.Get<engine::PointerInput>(); }
  engine::World& world_;
  engine::SdlRuntime& runtime_;
  std::filesystem::path shots_;
};

}  // namespace

FrameLoop::FrameLoop(engine::World& world, engine::SdlRuntime& runtime, const LoopSettings& settings)
    : world_(world),
      runtime_(runtime),
      settings_(settings),
      host_(std::make_unique<WorldScriptHost>(world, runtime, settings.screenshotDir)) {}

FrameLoop::~FrameLoop() = default;

bool FrameLoop::Step(float dt) {
  // Cleared first, so that no path out of this frame leaves the previous frame's rest in place.
  restFor_ = 0;
  engine::EventOutcome events = runtime_.PollEvents(world_);
  if (events.quit) return false;
  if (settings_.script && !firstFrame_) {  // scripts begin once the first frame is up
    // Runs before world_.Step, so input from the script is in place when this frame's world step
    // begins.
    ScriptRunner::Status s = settings_.script->BeforeFrame(*host_, dt);
    if (s == ScriptRunner::Status::Failed) {
      engine::Log::Error(settings_.script->error());
      status_ = 1;
      return false;
    }
    if (s == ScriptRunner::Status::Finished) return false;
  }
  // The fixed clock of a headless run would otherwise outrun background scene loads.
  if (settings_.headless) world_.scenes().WaitForBackgroundReads();
  stats_.StepStarted();
  world_.Step(dt);
  stats_.StepEnded();
  // A quit asked for during the world step ends the loop without drawing; its status is picked up
  // in Finish.
  if (engine::Platform::QuitRequested()) return false;
  stats_.DrawStarted();
  // A headless run draws its first frame only: after that the left side is false, DrawFrame is not
  // called and drew stays false. With a window, DrawFrame is called every frame and is told
  // whether this is the first frame or the events asked for a redraw.
  bool drew = (!settings_.headless || firstFrame_) && runtime_.DrawFrame(world_, firstFrame_ || events.redraw);
  stats_.DrawEnded(drew);
  if (firstFrame_) {
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - settings_.started);
    char line[96];
    std::snprintf(line, sizeof line, "first frame shown %.1f ms after start (%s renderer)", ms.count(),
                  runtime_.window().rendererName().c_str());
    engine::Log::Info(line);
    firstFrame_ = false;
  }
  // FrameEnded sits in the initializer, so it runs every frame; --frame-stats decides only whether
  // its line is logged.
  if (std::string line = stats_.FrameEnded(); settings_.frameStats && !line.empty()) engine::Log::Info(line);
  if (settings_.headless || settings_.script) return true;  // a script's waits and input come frame by frame
  // When still_ allows a sleep, it lasts until the world's next timed work, up to the limit: work
  // due in 3 s gives 3, work due in 60 s gives 10.
  if (double next = world_.NextFrameIn(); still_.MaySleep(drew, next)) restFor_ = std::min(next, kLongestSleep);
  return true;
}

int FrameLoop::Finish() {
  // Waiting completions are delivered before NotifyQuit, so their effects are in the world when it
  // hears of the quit. A world without the queue skips this.
  if (auto* completions = world_.TryGet<services::CompletionQueue>()) completions->DeliverAll();
  world_.NotifyQuit();
  // The larger status wins, so a failed script's 1 is not hidden by a quit status of 0.
  return std::max(status_, engine::Platform::QuitStatus());
}

void FrameLoop::RunBlocking() {
  engine::FramePacer pacer(engine::Time::targetFrameRate());
  for (;;) {
    // Headless runs keep this fixed step throughout; a windowed run uses it for the first frame
    // only, before there is a frame to measure from.
    float dt = kHeadlessStep;
    if (!settings_.headless && !firstFrame_) {
      // Read again each frame, because the game may change its target rate while running.
      pacer.SetFrameRate(engine::Time::targetFrameRate());
      // The cap keeps a long stall from reaching the world as one huge step.
      dt = std::min(pacer.WaitForNextFrame(), kLongestFrame);
    }
    if (!Step(dt)) return;
    if (restFor_ > 0) {
      // The time slept goes to the world through Skip rather than through dt, which is capped at
      // kLongestFrame. Headless and scripted runs never get here, as Step leaves restFor_ at 0 for
      // them.
      world_.Skip(runtime_.WaitForEvent(restFor_));
      pacer.Resume();
      Rested();
    }
  }
}

}  // namespace app
