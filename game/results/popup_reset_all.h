#pragma once
// Asked over the settings: erase all progress? Yes erases it at once and shows the closing
// notice, which ends the game.
#include "game/results/popup_set_question.h"

class PopupResetAllEnd;

class PopupResetAll : public PopupSetQuestion {
  ENGINE_COMPONENT(PopupResetAll)
 public:
  PopupResetAllEnd* popupResetAllEnd = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void Button_Yes() override;
};
