/*
 * The position and colour setters read the current value, build a copy with one component
 * replaced, and store it back; the scale setters write the member directly.
 */
#include "game/ambient/expansion_method.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/graphic.h"

namespace ExpansionMethod {

void SetLocalPositionX(engine::RectTransform& transform, float n) {
  transform.SetLocalPosition(NewX(transform.localPosition(), n));
}

void SetLocalPositionY(engine::RectTransform& transform, float n) {
  transform.SetLocalPosition(NewY(transform.localPosition(), n));
}

void SetLocalScaleX(engine::RectTransform& transform, float n) { transform.localScale.x = n; }

void SetLocalScaleY(engine::RectTransform& transform, float n) { transform.localScale.y = n; }

// Replaces the alpha rather than multiplying it, so setting 0.5 twice still gives 0.5.
void SetAlpha(engine::Graphic& graphic, float a) { graphic.color = NewAlpha(graphic.color, a); }

}  // namespace ExpansionMethod
