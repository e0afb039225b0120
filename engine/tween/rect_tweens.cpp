/*
 * Builds tweens that read and write one property of a RectTransform. Most go through LinkedValue
 * with a getter and a setter; Rotate and the punches use Linked directly because they need other
 * tween value types. Linked handles a null target before any getter is built, so the functions
 * here do not check for one.
 */
#include "engine/tween/rect_tweens.h"

#include "engine/tween/linked_tween.h"

namespace engine::tween {
namespace {

using Rt = RectTransform;

// The outer lambda may capture by reference because Linked calls it before returning. The inner
// ones are kept by the tween and so copy r, get and set. The duration goes in twice: to Linked for
// the tween and to PunchTween for its curve.
template <class T, class Get, class Set>
Tween Punch(Rt* rt, const char* what, T punch, float duration, int vibrato, float elasticity, Get get, Set set) {
  return Linked(rt, what, duration, [&](Rt* r) {
    return std::make_unique<PunchTween<T>>([r, get] { return get(r); }, [r, set](T v) { set(r, v); }, punch, duration,
                                           vibrato, elasticity);
  });
}

// Shared by the plain and the punch tweens, so both act on the very same field.
Vec2 Anchored(Rt* r) { return r->anchoredPosition; }
void SetAnchored(Rt* r, Vec2 v) { r->anchoredPosition = v; }
Vec3 LocalScale(Rt* r) { return r->localScale; }
void SetLocalScale(Rt* r, Vec3 v) { r->localScale = v; }

}  // namespace

Tween MoveAnchored(Rt* rt, Vec2 to, float duration) {
  return LinkedValue(rt, "MoveAnchored", to, duration, Anchored, SetAnchored);
}
// Writes x alone, so a MoveAnchoredY on the same target can run alongside; MoveAnchored writes
// both and would compete with either.
Tween MoveAnchoredX(Rt* rt, float x, float duration) {
  return LinkedValue(
      rt, "MoveAnchoredX", x, duration, [](Rt* r) { return r->anchoredPosition.x; },
      [](Rt* r, float v) { r->anchoredPosition.x = v; });
}
Tween MoveAnchoredY(Rt* rt, float y, float duration) {
  return LinkedValue(
      rt, "MoveAnchoredY", y, duration, [](Rt* r) { return r->anchoredPosition.y; },
      [](Rt* r, float v) { r->anchoredPosition.y = v; });
}

Tween MoveLocal(Rt* rt, Vec2 to, float duration) {
  return LinkedValue(
      rt, "MoveLocal", to, duration, [](Rt* r) { return r->localPosition(); },
      [](Rt* r, Vec2 v) { r->SetLocalPosition(v); });
}
Tween MoveLocalX(Rt* rt, float x, float duration) {
  return LinkedValue(
      rt, "MoveLocalX", x, duration, [](Rt* r) { return r->localPosition().x; },
      [](Rt* r, float v) {
        // The setter takes the whole point, so y is read afresh at each step; a value captured at
        // the start would undo a MoveLocalY running at the same time.
        r->SetLocalPosition({v, r->localPosition().y});
      });
}
Tween MoveLocalY(Rt* rt, float y, float duration) {
  return LinkedValue(
      rt, "MoveLocalY", y, duration, [](Rt* r) { return r->localPosition().y; },
      [](Rt* r, float v) {
        // The mirror case: x is read at each step and passed back unchanged.
        r->SetLocalPosition({r->localPosition().x, v});
      });
}

// Works on position() rather than the local or anchored position, so the end value must be in
// canvas space.
Tween Move(Rt* rt, Vec2 canvasPoint, float duration) {
  return LinkedValue(
      rt, "Move", canvasPoint, duration, [](Rt* r) { return r->position(); }, [](Rt* r, Vec2 v) { r->SetPosition(v); });
}

Tween Scale(Rt* rt, Vec3 to, float duration) {
  return LinkedValue(rt, "Scale", to, duration, LocalScale, SetLocalScale);
}
// Sets z as well as x and y; ScaleX and ScaleY leave the other components alone.
Tween Scale(Rt* rt, float uniform, float duration) { return Scale(rt, Vec3{uniform, uniform, uniform}, duration); }
Tween ScaleX(Rt* rt, float x, float duration) {
  return LinkedValue(
      rt, "ScaleX", x, duration, [](Rt* r) { return r->localScale.x; }, [](Rt* r, float v) { r->localScale.x = v; });
}
Tween ScaleY(Rt* rt, float y, float duration) {
  return LinkedValue(
      rt, "ScaleY", y, duration, [](Rt* r) { return r->localScale.y; }, [](Rt* r, float v) { r->localScale.y = v; });
}

Tween Size(Rt* rt, Vec2 sizeDelta, float duration) {
  return LinkedValue(
      rt, "Size", sizeDelta, duration, [](Rt* r) { return r->sizeDelta; }, [](Rt* r, Vec2 v) { r->sizeDelta = v; });
}

// Uses RotationTween where the other properties use ValueTween, and writes all three angles at
// each step.
Tween Rotate(Rt* rt, Vec3 degrees, float duration) {
  return Linked(rt, "Rotate", duration, [&](Rt* r) {
    return std::make_unique<RotationTween>([r] { return r->localEulerAngles; },
                                           [r](Vec3 v) { r->localEulerAngles = v; }, degrees);
  });
}

// Acts on anchoredPosition, so it competes with MoveAnchored when both run on one target.
Tween PunchPosition(Rt* rt, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(rt, "PunchPosition", punch, duration, vibrato, elasticity, Anchored, SetAnchored);
}
Tween PunchScale(Rt* rt, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(rt, "PunchScale", punch, duration, vibrato, elasticity, LocalScale, SetLocalScale);
}
// Treats the angles as a plain Vec3 in PunchTween, without the RotationTween that Rotate uses.
Tween PunchRotation(Rt* rt, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(
      rt, "PunchRotation", punch, duration, vibrato, elasticity, [](Rt* r) { return r->localEulerAngles; },
      [](Rt* r, Vec3 v) { r->localEulerAngles = v; });
}

}  // namespace engine::tween
