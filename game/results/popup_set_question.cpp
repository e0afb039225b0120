/*
 * Wires a yes-or-no dialog's buttons and labels by their paths, then reports the outcome to the
 * settings popup when the dialog closes.
 */
#include "game/results/popup_set_question.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_paths.h"
#include "game/results/popup_set.h"

void PopupSetQuestion::DescribeFields(engine::FieldList& f) {
  PopupDialog::DescribeFields(f);
  f.Add("setscreen", setscreen);
}

void PopupSetQuestion::Awake() {
  PopupDialog::Awake();
  // A popup given by the scene field wins; the path lookup only fills an empty one.
  if (!setscreen) setscreen = FindComponentAt<PopupSet>(kPopupSetPath);
  btnYes = WireButton(*this, "Content/BtnYes", [this] { Button_Yes(); });
  btnNo = WireButton(*this, "Content/BtnNo", [this] { Button_No(); });
  tYes = FindText(*this, "Content/BtnYes/txt");
  tNo = FindText(*this, "Content/BtnNo/txt");
  tTitle = FindText(*this, "Content/txtTitle");
}

void PopupSetQuestion::Closed() {
  // Cleared before ReturnPop runs, so a name set during that call is not wiped out here.
  if (auto* gm = GameManager::Instance()) gm->sPopType2 = "";
  gameObject()->SetActive(false);
  if (setscreen) setscreen->ReturnPop(sType);
}
