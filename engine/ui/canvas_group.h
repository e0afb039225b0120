#pragma once
// Opacity group: alpha multiplies down the subtree; interactable false makes the Buttons below
// inert; blocksRaycasts false lets the pointer pass through the whole subtree.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;  // stops the groups above from applying here

  void DescribeFields(FieldList& fields) override;
};

}  // namespace engine
