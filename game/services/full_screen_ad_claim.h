#pragma once
// While a full-screen ad is up it owns the back key and the board's popup guard, as a dialog
// does; what was open before gets the key back when the ad goes. Both ad managers use one each.
#include <optional>
#include <string>

class FullScreenAdClaim {
 public:
  void Shown();
  void Gone();
  bool held() const { return held_; }

 private:
  bool held_ = false;
  std::string before_;
};

// The pacing rule both managers share: no timer (no interstitial yet in this run) or one older
// than the delay lets the next interstitial show.
template <class Timer>
bool PacingAllows(const std::optional<Timer>& timer, double delaySeconds) {
  return !timer || timer->GetElapsedTime() >= delaySeconds;
}
