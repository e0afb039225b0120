#pragma once
// The editor's grid as a hit area: a press starts a stroke (the right or middle button erases,
// like the board's cross), moves extend it, the release ends it.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer_events.h"

class WorkshopScreen;

class WorkshopBoardArea : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
  ENGINE_COMPONENT(WorkshopBoardArea)
 public:
  void DescribeFields(engine::FieldList&) override {}
  void Awake() override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;

 private:
  WorkshopScreen* screen_ = nullptr;
};
