/*
 * Starts one relative tween for each axis with a non-zero gap whenever the object is enabled, and
 * finishes them when it is disabled.
 */
#include "game/ambient/do_move_xy_from.h"

#include "engine/core/rect_transform.h"
#include "engine/tween/rect_tweens.h"

ENGINE_REGISTER_COMPONENT(DoMoveXYFrom);

void DoMoveXYFrom::DescribeFields(engine::FieldList& fields) {
  fields.Add("fGapX", fGapX);
  fields.Add("fGapY", fGapY);
  fields.Add("fPlaySec", fPlaySec);
}

void DoMoveXYFrom::OnEnable() { MoveStart(); }

void DoMoveXYFrom::MoveStart() {
  engine::RectTransform* rt = &rectTransform();
  if (fGapX != 0) engine::tween::MoveLocalX(rt, fGapX, fPlaySec).SetRelative().From().SetEase(engine::Ease::OutCirc);
  if (fGapY != 0) engine::tween::MoveLocalY(rt, fGapY, fPlaySec).SetRelative().From().SetEase(engine::Ease::OutCirc);
}

// Completed rather than killed: a slide cut halfway would leave the object displaced, and the next
// relative slide would start from there.
void DoMoveXYFrom::OnDisable() { engine::tween::Complete(&rectTransform()); }
