/*
 * Punches a button's scale by a tenth when pressed, starting from the resting scale stored in
 * Awake.
 */
#include "game/ambient/button_effect.h"

#include "engine/core/rect_transform.h"
#include "engine/tween/rect_tweens.h"

ENGINE_REGISTER_COMPONENT(ButtonEffect);

void ButtonEffect::DescribeFields(engine::FieldList& fields) { fields.Add("fAniScene", fAniScene); }

void ButtonEffect::Awake() {
  rtCont = &rectTransform();
  v3RestScale = rtCont->localScale;
}

void ButtonEffect::OnPointerDown(engine::PointerEventData&) {
  // Stopping the running punch and restoring the scale keeps quick presses from adding up.
  engine::tween::Kill(rtCont);
  rtCont->localScale = v3RestScale;
  const engine::Vec3 punch{0.1f * v3RestScale.x, 0.1f * v3RestScale.y, 0.1f * v3RestScale.z};
  engine::tween::PunchScale(rtCont, punch, fAniScene, 6, 0);
}
