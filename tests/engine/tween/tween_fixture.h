#pragma once
// A world stepped in fixed frames, and plain values to tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace tweentest {

// A linear 0 -> 1 tween of `value`.
inline engine::Tween Ramp(float& value, float duration) {
  return engine::tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration)
      .SetEase(engine::Ease::Linear);
}

class TweenTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.05f;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kDt);
  }
  // Frames until the game clock reads `seconds` (from the start of the world).
  void Until(float seconds) {
    while (engine::Time::unscaledTime() < seconds - 1e-4f) world.Step(kDt);
  }
  std::function<void()> Note(std::string name) {
    return [this, name] { notes.push_back(name); };
  }

  engine::World world;
  std::vector<std::string> notes;
};

}  // namespace tweentest
