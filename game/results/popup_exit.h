#pragma once
// The exit dialog of the chapter map: quit, open the game's store page, or stay.
#include <string>

#include "game/results/popup_dialog.h"

class PopupExit : public PopupDialog {
  ENGINE_COMPONENT(PopupExit)
 public:
  // The store page, an https address (the platform's opener refuses other schemes).
  std::string reviewUrl;

  PopupExit() { fAniScene = 0.4f; }
  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override { BackButton(); }

  void BackButton() { Choose(""); }
  void ExitButton();
  // Opens the store page 0.2 s later; the dialog stays open.
  void ReviewButton();

 protected:
  void Closed() override;
};
