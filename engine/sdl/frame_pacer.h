#pragma once
// Caps the frame rate by sleeping until the next frame is due; never spins.
#include <cstdint>

namespace engine {

class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond);
  void SetFrameRate(int framesPerSecond);
  // Sleeps until the next frame is due, then returns the real seconds since the previous call.
  float WaitForNextFrame();
  // After the loop slept on its own: the next frame is due at once, one period long.
  void Resume();

 private:
  uint64_t frequency_;
  uint64_t period_;
  uint64_t nextDue_ = 0;
  uint64_t last_ = 0;
};

}  // namespace engine
