#pragma once
// One key of the on-screen keypad. Its role is read from the object's name: the part after the
// first "_" ("U", "D", "L", "R" move the cursor, "V" fill, "X" cross, "C" apply).
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer_events.h"

class PlayScreen;

class KeyPadEvent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(KeyPadEvent)
 public:
  PlayScreen* gm = nullptr;
  float fAniScene = 0.2f;
  engine::RectTransform* rtCont = nullptr;
  std::string sName;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;

  // The key's press and release, also driven by the keyboard. A release always ends its press,
  // whatever is open by then.
  void Press();
  void Release();
  // Ends a press still under way (a popup opening over the board takes the keys).
  void ReleaseHold();
  void AutoMoveCheck();

 private:
  void ScaleTo(float from, float to);
  void SelectTool(bool fill);
  bool held_ = false;
};
