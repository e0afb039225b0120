#pragma once
// Plays a script against the running game, frame by frame.
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/core/math.h"

namespace app {

// What a script acts on. Points given to the pointer calls are canvas units (y up).
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void PointerDown(engine::Vec2 canvas, engine::PointerButton button) = 0;
  virtual void PointerMove(engine::Vec2 canvas) = 0;
  virtual void PointerUp(engine::Vec2 canvas) = 0;
  virtual void KeyDown(ScriptKey key) = 0;
  virtual void KeyUp(ScriptKey key) = 0;
  // A script point (design area, top-left origin, y down) on the canvas.
  virtual engine::Vec2 ScriptToCanvas(engine::Vec2 point) const = 0;
  // The canvas centre of the active object at path; false with a message otherwise.
  virtual bool ObjectCentre(const std::string& path, engine::Vec2& centre, std::string& error) = 0;
  // Writes what the window shows now as NAME.png; false with a message otherwise.
  virtual bool SaveShot(const std::string& name, std::string& error) = 0;
};

class ScriptRunner {
 public:
  enum class Status { Running, Finished, Failed };

  ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName);

  // Called before every frame with the seconds that frame will advance the clock. Sends what is
  // due; Running means the frame should run, Finished that the script has ended (or quit).
  Status BeforeFrame(ScriptHost& host, float frameSeconds);
  // "FILE:LINE: message" once BeforeFrame has returned Failed.
  const std::string& error() const { return error_; }

 private:
  Status Fail(const ScriptCommand& c, const std::string& message);
  void Next();

  std::vector<ScriptCommand> commands_;
  std::string fileName_;
  std::string error_;
  size_t index_ = 0;
  int phase_ = 0;       // progress through the current command
  double elapsed_ = 0;  // seconds spent in the current command; a float would stop counting
  engine::Vec2 point_;  // resolved canvas point of the current command
};

}  // namespace app
