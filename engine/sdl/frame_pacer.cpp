/*
 * Paces frames against a running deadline in performance counter ticks and returns the measured
 * seconds between frames. WaitForNextFrame moves the deadline by one period per call, so small
 * oversleeps don't add up.
 */
#include "engine/sdl/frame_pacer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

FramePacer::FramePacer(int framesPerSecond) : frequency_(SDL_GetPerformanceFrequency()) {
  SetFrameRate(framesPerSecond);
  last_ = SDL_GetPerformanceCounter();
  nextDue_ = last_ + period_;
}

void FramePacer::SetFrameRate(int framesPerSecond) {
  period_ = frequency_ / static_cast<uint64_t>(std::max(framesPerSecond, 1));
}

void FramePacer::Resume() {
  uint64_t now = SDL_GetPerformanceCounter();
  // Backdating by one period makes an immediate next wait return about one frame's time, not the
  // whole pause.
  last_ = now - period_;
  nextDue_ = now;
}

float FramePacer::WaitForNextFrame() {
  uint64_t now = SDL_GetPerformanceCounter();
  if (now < nextDue_) {
    // Rounds down to whole milliseconds: 16.6 ms left sleeps 16, so a frame may start slightly
    // early.
    uint64_t ms = (nextDue_ - now) * 1000 / frequency_;
    if (ms > 0) SDL_Delay(static_cast<uint32_t>(ms));
    now = SDL_GetPerformanceCounter();
  }
  // After a long stall (a dragged window, a breakpoint) start afresh instead of rushing frames.
  nextDue_ = (now > nextDue_ + period_) ? now + period_ : nextDue_ + period_;
  float dt = static_cast<float>(now - last_) / static_cast<float>(frequency_);
  last_ = now;
  return dt;
}

}  // namespace engine
