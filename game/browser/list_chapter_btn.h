#pragma once
// The swipe area over the chapter map: a horizontal swipe of more than 50 design units moves
// one chapter (right: the previous one, left: the next), without the button sound.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer_events.h"

class MainScreen;

class ListChapterBtn : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(ListChapterBtn)
 public:
  static constexpr int kSwipeDistance = 50;
  bool bDown = false;
  float iMouseStart = 0;  // design units, so the threshold does not depend on the window
  MainScreen* mainScreen = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void OnEnable() override { bDown = false; }
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void PageMove(int iDirX);
};
