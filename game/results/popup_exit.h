#pragma once
// The exit dialog of the chapter map: quit, open the game's store page, or stay. Without a store
// page for this platform there is no REVIEW button; EXIT keeps its place.
#include "game/results/popup_dialog.h"

class PopupExit : public PopupDialog {
  ENGINE_COMPONENT(PopupExit)
 public:
  PopupExit() { fAniScene = 0.4f; }
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override { BackButton(); }

  void BackButton() { Choose(""); }
  void ExitButton();
  // Opens the store page (GooglePlayManager's configured https address) 0.2 s later; the dialog
  // stays open.
  void ReviewButton();

 protected:
  void Closed() override;

 private:
  engine::GameObject* btnReview_ = nullptr;
};
