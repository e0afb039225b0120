#pragma once
// Sits on the root rect of each interface tree and keeps it within the 768 x 1248 design size,
// however large the canvas is. The desktop window can change shape while the game runs, so the
// limit is applied again whenever the space around it changes size.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

class UIResolution : public engine::Component {
  ENGINE_COMPONENT(UIResolution)
 public:
  static constexpr float kMaxWidth = 768;
  static constexpr float kMaxHeight = 1248;

  void DescribeFields(engine::FieldList&) override {}
  void Start() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }  // follows the window

 private:
  void Limit();
  engine::Vec2 AvailableSize() const;  // the parent's size, or the canvas's for a root
  engine::Vec2 sceneSizeDelta_;        // as laid out in the scene, before any limit
  engine::Vec2 limitedFor_;            // the available size the limit was applied for
};
