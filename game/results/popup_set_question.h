#pragma once
// A yes-or-no question asked over the settings popup (the life-mode change, the reset of all
// puzzles). The settings popup routes the back key here through GameManager.sPopType2 and gets
// the answer back once the question has faded out.
#include "game/results/popup_dialog.h"

namespace engine {
class Text;
}
class PopupSet;

class PopupSetQuestion : public PopupDialog {
 public:
  PopupSet* setscreen = nullptr;
  engine::Button* btnYes = nullptr;
  engine::Button* btnNo = nullptr;
  engine::Text* tYes = nullptr;
  engine::Text* tNo = nullptr;
  engine::Text* tTitle = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void EscapeButton() override { Button_No(); }

  virtual void Button_Yes() { Choose("Yes"); }
  void Button_No() { Choose("No"); }

 protected:
  void Closed() override;
};
