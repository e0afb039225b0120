/*
 * Plays the command list as a small state machine that moves on once per frame. BeforeFrame sends
 * the host what the current command has due, while index_, phase_ and elapsed_ carry the progress
 * from one call to the next. Commands that send input return Running, so a frame passes before the
 * next command; a wait that is over and a saved shot go on to the next command within the same
 * call.
 */
#include "app/script_runner.h"

#include <algorithm>

namespace app {
namespace {
// Frames advance the clock in steps that do not sum exactly; a wait ends within this margin.
constexpr double kTimeSlack = 1e-4;
}  // namespace

using Kind = ScriptCommand::Kind;
using Status = ScriptRunner::Status;

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName)
    : commands_(std::move(commands)), fileName_(std::move(fileName)) {}

// point_ needs no reset: a tap sets it in phase 0 before reading it in phase 1.
void ScriptRunner::Next() {
  ++index_;
  phase_ = 0;
  elapsed_ = 0;
}

// error_ is never empty after this, even for an empty message, so each later BeforeFrame answers
// Failed again.
Status ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
  error_ = fileName_ + ":" + std::to_string(c.line) + ": " + message;
  index_ = commands_.size();
  return Status::Failed;
}

Status ScriptRunner::BeforeFrame(ScriptHost& host, float frameSeconds) {
  if (!error_.empty()) return Status::Failed;
  while (index_ < commands_.size()) {
    const ScriptCommand& c = commands_[index_];
    switch (c.kind) {
      case Kind::Wait:
        // Tested before the coming frame is counted: "wait 1" with frames of 0.25 s lets four
        // frames run and sends the next command on the fifth call. "wait 0" costs no frame.
        if (elapsed_ + kTimeSlack >= c.seconds) {
          Next();
          continue;
        }
        elapsed_ += frameSeconds;
        return Status::Running;

      case Kind::Tap:
        // Press and release fall on two calls, so a frame sees the button held. The point is found
        // once, and the release lands there even if the object has moved.
        if (phase_ == 0) {
          std::string error;
          if (c.path.empty())
            point_ = host.ScriptToCanvas(c.from);
          else if (!host.ObjectCentre(c.path, point_, error))
            return Fail(c, error);
          host.PointerDown(point_, c.button);
          phase_ = 1;
        } else {
          host.PointerUp(point_);
          Next();
        }
        return Status::Running;

      case Kind::Press:
        host.PointerDown(host.ScriptToCanvas(c.from), c.button);
        Next();
        return Status::Running;
      case Kind::Move:
        host.PointerMove(host.ScriptToCanvas(c.from));
        Next();
        return Status::Running;
      case Kind::Release:
        host.PointerUp(host.ScriptToCanvas(c.from));
        Next();
        return Status::Running;

      case Kind::Drag: {
        engine::Vec2 from = host.ScriptToCanvas(c.from), to = host.ScriptToCanvas(c.to);
        if (phase_ == 0) {
          host.PointerDown(from, c.button);
          phase_ = 1;
        } else if (phase_ == 1) {
          // With 1 second and frames of 0.5 s, the calls press, move to the middle, move to the
          // end, then release. A drag of 0 seconds takes t = 1 rather than dividing by zero.
          elapsed_ += frameSeconds;
          float t = c.seconds > 0 ? static_cast<float>(std::min(elapsed_ / c.seconds, 1.0)) : 1.0f;
          host.PointerMove(from + (to - from) * t);
          if (elapsed_ + kTimeSlack >= c.seconds) phase_ = 2;
        } else {
          host.PointerUp(to);
          Next();
        }
        return Status::Running;
      }

      case Kind::Key:
        if (phase_ == 0) {
          host.KeyDown(c.key);
          phase_ = 1;
        } else {
          host.KeyUp(c.key);
          Next();
        }
        return Status::Running;

      case Kind::Shot: {
        std::string error;
        if (!host.SaveShot(c.name, error)) return Fail(c, error);
        Next();
        continue;
      }

      case Kind::Quit:
        // Skips whatever follows, so later calls also return Finished.
        index_ = commands_.size();
        return Status::Finished;
    }
  }
  return Status::Finished;
}

}  // namespace app
