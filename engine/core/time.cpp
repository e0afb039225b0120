/*
 * Reads and sets the clock held by the current world. The getters fall back to a default clock
 * when there is no world, and the setters then do nothing.
 */
#include "engine/core/time.h"

#include "engine/core/world_impl.h"

namespace engine {

namespace {
// With no world (a tool, a test of plain code) the clock reads as stopped.
const Clock& ClockOf() {
  static const Clock stopped;
  return World::HasCurrent() ? World::Current().impl().clock : stopped;
}
}  // namespace

float Time::deltaTime() { return ClockOf().deltaTime; }
float Time::unscaledDeltaTime() { return ClockOf().unscaledDeltaTime; }
// The conversion to float happens only on the way out; the clock's own value is left as it is.
float Time::time() { return static_cast<float>(ClockOf().time); }
float Time::unscaledTime() { return static_cast<float>(ClockOf().unscaledTime); }
float Time::timeScale() { return ClockOf().timeScale; }
long Time::frameCount() { return ClockOf().frameCount; }
int Time::targetFrameRate() { return ClockOf().targetFrameRate; }

void Time::SetTimeScale(float scale) {
  // A negative scale counts as 0, so SetTimeScale(-2) stops scaled time instead of turning it
  // back.
  if (World::HasCurrent()) World::Current().impl().clock.timeScale = scale < 0 ? 0 : scale;
}

void Time::SetTargetFrameRate(int fps) {
  if (World::HasCurrent()) World::Current().impl().clock.targetFrameRate = fps;
}

}  // namespace engine
