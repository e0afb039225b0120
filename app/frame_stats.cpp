/*
 * Adds up the time between the started and ended marks of steps and drawings, and turns the sums
 * into one report line once a period has run out. The caller brackets the step and the drawing
 * with their marks, then calls FrameEnded, which divides the sums by the frames counted and starts
 * the next period.
 */
#include "app/frame_stats.h"

#include <sys/resource.h>

#include <cstdio>

namespace app {
namespace {

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

FrameStats::FrameStats(double periodSeconds) : period_(periodSeconds) { Reset(Clock::now()); }

void FrameStats::Reset(Clock::time_point now) {
  periodStart_ = now;
  step_ = draw_ = {};
  frames_ = drawn_ = 0;
  cpuAtStart_ = ProcessCpuMs();
}

void FrameStats::DrawEnded(bool drew) {
  draw_ += Clock::now() - drawStart_;
  if (drew) ++drawn_;
}

std::string FrameStats::FrameEnded() {
  ++frames_;
  Clock::time_point now = Clock::now();
  double seconds = std::chrono::duration<double>(now - periodStart_).count();
  if (seconds < period_) return {};
  char line[200];
  std::snprintf(line, sizeof line,
                "frames: %ld in %.1f s (%.1f fps), %ld drawn; per frame: step %.2f ms, draw %.2f ms; cpu %.0f ms",
                frames_, seconds, frames_ / seconds, drawn_, Ms(step_) / frames_, Ms(draw_) / frames_,
                ProcessCpuMs() - cpuAtStart_);
  // The next period begins at the instant measured above, so no real time is lost between two
  // periods.
  Reset(now);
  return line;
}

}  // namespace app
