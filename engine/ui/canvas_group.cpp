/*
 * Exposes the group's settings as fields; code walking the object tree reads and applies them.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::DescribeFields(FieldList& f) {
  f.Add("alpha", alpha);
  f.Add("interactable", interactable);
  f.Add("blocksRaycasts", blocksRaycasts);
  f.Add("ignoreParentGroups", ignoreParentGroups);
}

ENGINE_REGISTER_COMPONENT(CanvasGroup);

}  // namespace engine
