#pragma once
// A press punches the button's scale, starting from the button's own scale each time so quick
// presses never shrink or swell it and a mirrored button (scale -1) stays mirrored.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

class ButtonEffect : public engine::Component, public engine::IPointerDownHandler {
  ENGINE_COMPONENT(ButtonEffect)
 public:
  float fAniScene = 0.2f;
  engine::RectTransform* rtCont = nullptr;  // its own rect
  engine::Vec3 v3RestScale{1, 1, 1};          // its scale as authored, read at Awake

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnPointerDown(engine::PointerEventData& event) override;
};
