#pragma once
// Sits on the root rect of each interface tree and keeps it within the 768 x 1248 design size,
// however large the canvas is.
#include "engine/core/component.h"
#include "engine/core/fields.h"

class UIResolution : public engine::Component {
  ENGINE_COMPONENT(UIResolution)
 public:
  static constexpr float kMaxWidth = 768;
  static constexpr float kMaxHeight = 1248;

  void DescribeFields(engine::FieldList&) override {}
  void Start() override;
};
