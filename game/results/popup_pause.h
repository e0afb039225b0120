#pragma once
// The pause dialog over the board: try again, exit to the chapter map, or resume. It hands the
// back key back to whatever held it before (the tutorial's first pages keep the board locked).
#include <string>

#include "game/results/popup_dialog.h"

class PlayScreen;

class PopupPause : public PopupDialog {
  ENGINE_COMPONENT(PopupPause)
 public:
  PlayScreen* playScreen = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override { Button_Close(); }

  void Button_Restart() { Choose("Reset"); }
  void Button_List() { Choose("List"); }
  void Button_Close() { Choose("Close"); }

 protected:
  void Closed() override;

 private:
  std::string underneath_;
};
