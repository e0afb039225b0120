#pragma once
// The figures of --frame-stats: over each 10 s of real time, the frames run, how many were
// drawn, the average time of a world step and of drawing, and the process's CPU time.
#include <chrono>
#include <string>

namespace app {

class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameStats(double periodSeconds = 10);
  void StepStarted() { stepStart_ = Clock::now(); }
  void StepEnded() { step_ += Clock::now() - stepStart_; }
  void DrawStarted() { drawStart_ = Clock::now(); }
  void DrawEnded(bool drew);
  // Once a frame; the report line when a period is over, else "".
  std::string FrameEnded();

 private:
  void Reset(Clock::time_point now);

  double period_;
  Clock::time_point periodStart_, stepStart_, drawStart_;
  Clock::duration step_{}, draw_{};
  double cpuAtStart_ = 0;
  long frames_ = 0, drawn_ = 0;
};

}  // namespace app
