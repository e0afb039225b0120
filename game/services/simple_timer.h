#pragma once
// Seconds since the timer was made, on the game's monotonic clock (the engine's unscaled time),
// so changing the device's date or time does not move the ad pacing.
#include "engine/core/time.h"

class AdPacingTimer {
 public:
  double GenerationTime = engine::Time::unscaledTime();
  double GetElapsedTime() const { return engine::Time::unscaledTime() - GenerationTime; }
};
