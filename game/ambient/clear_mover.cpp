/*
 * Places the object on its origin and tweens it to the target when IniPos is called; no lifecycle
 * method here starts it.
 */
#include "game/ambient/clear_mover.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/rect_tweens.h"

ENGINE_REGISTER_COMPONENT(ClearMover);

void ClearMover::DescribeFields(engine::FieldList& fields) {
  fields.Add("v3", v3);
  fields.Add("trOri", trOri);
  fields.Add("tfTarget", tfTarget);
}

void ClearMover::IniPos() {
  // With either end missing, the object stays where it is.
  if (!trOri || !tfTarget) {
    engine::Log::Warning("ClearMover on " + name() + " has no origin or target");
    return;
  }
  engine::Vec2 from = trOri->rectTransform().position();
  v3 = {from.x, from.y, -1};
  rectTransform().SetPosition(v3.xy());
  engine::tween::Move(&rectTransform(), tfTarget->rectTransform().position(), 0.5f);
}
