/*
 * Restarts a scale punch on the object's own rect at each press.
 */
#include "game/ambient/button_effect.h"

#include "engine/core/rect_transform.h"
#include "engine/tween/rect_tweens.h"

ENGINE_REGISTER_COMPONENT(ButtonEffect);

void ButtonEffect::DescribeFields(engine::FieldList& fields) { fields.Add("fAniScene", fAniScene); }

void ButtonEffect::Awake() { rtCont = &rectTransform(); }

void ButtonEffect::OnPointerDown(engine::PointerEventData&) {
  // Killed before the scale is reset, or the running punch would go on changing it.
  engine::tween::Kill(rtCont);
  rtCont->localScale = {1, 1, 0};
  engine::tween::PunchScale(rtCont, {0.1f, 0.1f, 0.1f}, fAniScene, 6, 0);
}
