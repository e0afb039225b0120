/*
 * Turns a yes into a full reset without the fade-out that a no still takes through Choose. The
 * question hides at once. Then either the closing notice opens or, if the reset was refused, a
 * toast does.
 */
#include "game/results/popup_reset_all.h"

#include "engine/core/game_object.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_paths.h"
#include "game/results/popup_reset_all_end.h"
#include "game/shell/save_notice.h"

ENGINE_REGISTER_COMPONENT(PopupResetAll);

void PopupResetAll::DescribeFields(engine::FieldList& f) {
  PopupSetQuestion::DescribeFields(f);
  f.Add("popupResetAllEnd", popupResetAllEnd);
}

void PopupResetAll::Awake() {
  PopupSetQuestion::Awake();
  if (!popupResetAllEnd) popupResetAllEnd = FindComponentAt<PopupResetAllEnd>(kPopupResetAllEndPath);
}

void PopupResetAll::Button_Yes() {
  if (isFading) return;
  isFading = true;
  PlayButtonSound();
  sType = "Reset";
  PopupResetAllEnd* notice = popupResetAllEnd;
  // Marked before the reset starts, because an answer arriving during ResetAllPuzzle would
  // otherwise be overwritten by this mark and leave QUIT waiting.
  if (notice) notice->CloudPending();
  GameManager* gm = GameManager::Instance();
  const bool reset = !gm || gm->ResetAllPuzzle([notice](bool) {
    if (notice) notice->CloudAnswered();
  });
  gameObject()->SetActive(false);
  if (!reset) {  // nothing was reset: the game goes on and the toast says why
    if (notice) notice->CloudAnswered();
    if (auto* toast = FindComponentAt<SaveNotice>(SaveNotice::kPath)) toast->ShowResetNotStored();
    return;
  }
  if (notice) notice->gameObject()->SetActive(true);
}
