// The keypad cursor: moving it with wrapping and placing its views.
#include "engine/core/rect_transform.h"
#include "engine/ui/pointer_input.h"
#include "game/play/board_geometry.h"
#include "game/play/key_pad_event.h"
#include "game/play/play_screen.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_pause.h"
#include "game/shell/popup_names.h"

void PlayScreen::MoveCursor(int iDirX, int iDirY) {
  if (iDirX != 0) iMoveX = WrapCursor(iMoveX, iDirX, iRow);
  if (iDirY != 0) iMoveY = WrapCursor(iMoveY, iDirY, iCol);
  PlaceCursorViews(iDirX != 0, iDirY != 0);
}

void PlayScreen::Update() {
  using engine::KeyCode;
  if (engine::Canvas::pixelsPerUnit() != strokeScale_) FitStrokes();  // the window changed size
  // A popup, a fade or the end of the puzzle takes the keys: whatever is held is let go, so no
  // cursor runs and no fill repeats by itself behind it.
  const bool blocked = (gm && !gm->sPopType.empty()) || isFading || bEnd;
  if (blocked) {
    for (KeyPadEvent* key : keypadKeys) key->ReleaseHold();
    if (bDown) SetDefaultDrag();  // and a drag under way ends without a change
  }
  static constexpr std::pair<KeyCode, const char*> kKeys[] = {
      {KeyCode::UpArrow, "U"}, {KeyCode::DownArrow, "D"}, {KeyCode::LeftArrow, "L"}, {KeyCode::RightArrow, "R"},
      {KeyCode::Fill, "V"},    {KeyCode::Cross, "X"},     {KeyCode::Apply, "C"},
  };
  for (auto [code, role] : kKeys) {
    bool down = engine::Input::GetKeyDown(code), up = engine::Input::GetKeyUp(code);
    if (!down && !up) continue;
    for (KeyPadEvent* key : keypadKeys) {
      if (key->sName != role || !key->gameObject()->activeInHierarchy()) continue;
      if (down) key->Press();
      if (up) key->Release();
      break;
    }
  }
  // P closes the pause dialog as it opened it.
  if (engine::Input::GetKeyDown(KeyCode::Pause) && gm && gm->sPopType == PopupName::kPause && popupPause &&
      popupPause->gameObject()->activeInHierarchy()) {
    popupPause->Button_Close();
    return;
  }
  // The board's buttons by keyboard, refused where their buttons could not be pressed.
  if (blocked || (gm && gm->bHowtoMode)) return;
  if (engine::Input::GetKeyDown(KeyCode::Undo)) Click_Undo();
  if (engine::Input::GetKeyDown(KeyCode::Redo)) Click_Redo();
  if (engine::Input::GetKeyDown(KeyCode::Hint)) Clicked_Hint();
  if (engine::Input::GetKeyDown(KeyCode::Pause)) PauseButton();
}
