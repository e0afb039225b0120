#pragma once
// Tweens of a RectTransform. Each targets the rect (tween::Kill(rt) stops them) and dies with
// its object. Positions are design-canvas units, angles degrees.
#include "engine/core/rect_transform.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Anchored position (the pivot relative to its anchors).
Tween MoveAnchored(RectTransform* rt, Vec2 to, float duration);
Tween MoveAnchoredX(RectTransform* rt, float x, float duration);
Tween MoveAnchoredY(RectTransform* rt, float y, float duration);
// Local position (the pivot relative to the parent's pivot).
Tween MoveLocal(RectTransform* rt, Vec2 to, float duration);
Tween MoveLocalX(RectTransform* rt, float x, float duration);
Tween MoveLocalY(RectTransform* rt, float y, float duration);
// Position on the canvas.
Tween Move(RectTransform* rt, Vec2 canvasPoint, float duration);

Tween Scale(RectTransform* rt, Vec3 to, float duration);
Tween Scale(RectTransform* rt, float uniform, float duration);  // x, y and z
Tween ScaleX(RectTransform* rt, float x, float duration);
Tween ScaleY(RectTransform* rt, float y, float duration);
Tween Size(RectTransform* rt, Vec2 sizeDelta, float duration);
// Local euler angles, each axis the short way round.
Tween Rotate(RectTransform* rt, Vec3 degrees, float duration);

// Shakes away from the current value and settles exactly back on it; see PunchTween.
Tween PunchPosition(RectTransform* rt, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(RectTransform* rt, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(RectTransform* rt, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::tween
