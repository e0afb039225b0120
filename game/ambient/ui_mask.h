#pragma once
// Letterbox bars over whatever the canvas shows beyond the 768 x 1248 design area: two at the
// sides of a wide window, two above and below a tall one. The desktop window can be resized, so
// the bars follow the canvas whenever it changes size.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

class UIMask : public engine::Component {
  ENGINE_COMPONENT(UIMask)
 public:
  engine::GameObject* leftMask = nullptr;
  engine::GameObject* rightMask = nullptr;
  engine::GameObject* topMask = nullptr;
  engine::GameObject* bottomMask = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Start() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }  // follows the window

 private:
  void Fit();
  engine::Vec2 fittedFor_{-1, -1};  // the canvas size the bars were made for
};
