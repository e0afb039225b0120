#pragma once
// Easing curves: map linear progress t in 0..1 to eased progress (0 at 0, 1 at 1; the Back
// curves overshoot in between).
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
