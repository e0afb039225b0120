/*
 * Derives the curves from a few ease-in functions: an out curve is the in curve mirrored as 1 -
 * f(1 - t), and InOut joins half-size copies of both at t = 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // the usual overshoot, about 10 %
// InOut halves the overshoot, so this larger constant brings it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

// With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Needs t within 0..1, or the root turns negative; Evaluate ensures that.
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Back(float t) { return t * t * ((kBack + 1) * t - kBack); }
float BackInOut(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Makes both ends exact, free of rounding in the curves.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return 1 - Quad(1 - t);
    case Ease::InOutQuad:
      return InOut(t, Quad);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return 1 - Cubic(1 - t);
    case Ease::InOutCubic:
      return InOut(t, Cubic);
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return 1 - Sine(1 - t);
    case Ease::InOutSine:
      return InOut(t, Sine);
    case Ease::InCirc:
      return Circ(t);
    case Ease::OutCirc:
      return 1 - Circ(1 - t);
    case Ease::InOutCirc:
      return InOut(t, Circ);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1 - Back(1 - t);
    case Ease::InOutBack:
      return InOut(t, BackInOut);
  }
  return t;
}

}  // namespace engine
