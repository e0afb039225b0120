#pragma once
// A row of children, left to right, spaced and aligned. Children keep their own sizes unless
// childControlWidth/Height is set: then, with childForceExpandWidth/Height, they share the row's
// width / take its height. Scene fields: "spacing", "childControlWidth", "childControlHeight",
// "childForceExpandWidth", "childForceExpandHeight", and LayoutGroup's "padding",
// "childAlignment".
#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void ApplyLayout() override;
  void DescribeFields(FieldList& fields) override;
};

}  // namespace engine
