#pragma once
// A press punches the button's scale, starting from 1 each time so quick presses never
// shrink or swell it.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer_events.h"

class ButtonEffect : public engine::Component, public engine::IPointerDownHandler {
  ENGINE_COMPONENT(ButtonEffect)
 public:
  float fAniScene = 0.2f;
  engine::RectTransform* rtCont = nullptr;  // its own rect

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnPointerDown(engine::PointerEventData& event) override;
};
