#pragma once
// Seconds since the timer was made, on the game's monotonic clock (the engine's unscaled time),
// so changing the device's date or time does not move the ad pacing.
#include <optional>

#include "engine/core/time.h"

class AdPacingTimer {
 public:
  double GenerationTime = engine::Time::unscaledTime();
  double GetElapsedTime() const { return engine::Time::unscaledTime() - GenerationTime; }
};

// The pacing rule both ad managers share: no timer (no interstitial yet in this run) or one older
// than the delay lets the next interstitial show.
inline bool PacingAllows(const std::optional<AdPacingTimer>& timer, double delaySeconds) {
  return !timer || timer->GetElapsedTime() >= delaySeconds;
}
