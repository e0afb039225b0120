/*
 * Turns the three pause buttons into a choice and reports it to the play screen. underneath_
 * carries the earlier holder of the popup claim from OnEnable to Closed.
 */
#include "game/results/popup_pause.h"

#include "engine/core/game_object.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"

ENGINE_REGISTER_COMPONENT(PopupPause);

void PopupPause::DescribeFields(engine::FieldList& f) {
  PopupDialog::DescribeFields(f);
  f.Add("playScreen", playScreen);
}

void PopupPause::Awake() {
  PopupDialog::Awake();
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  WireButton(*this, "Content/BtnReset", [this] { Button_Restart(); });
  WireButton(*this, "Content/BtnExit", [this] { Button_List(); });
  WireButton(*this, "Content/BtnBack", [this] { Button_Close(); });
}

void PopupPause::OnEnable() {
  std::string previous = ClaimPopup(PopupName::kPause);
  // When the claim was already this dialog's own, the older name is kept, so Closed does not hand
  // it back to itself.
  if (previous != PopupName::kPause) underneath_ = previous;
  PopupDialog::OnEnable();
}

void PopupPause::Closed() {
  CloseOverlay(*this, PopupName::kPause, underneath_);
  underneath_.clear();
  gameObject()->SetActive(false);
  // Comes last, once the claim is handed back and the dialog is off.
  if (playScreen) playScreen->ReturnPause(sType);
}
