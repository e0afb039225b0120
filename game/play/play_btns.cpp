/*
 * Links the button bar to the PlayScreen. Awake connects the undo, redo and hint buttons to
 * handlers that forward to the screen, while the remaining methods let other code set what the bar
 * shows. Each reference is checked before use, so a scene may leave some of them unset.
 */
#include "game/play/play_btns.h"

#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "game/play/play_screen.h"
#include "game/progress/game_manager.h"

ENGINE_REGISTER_COMPONENT(PlayBtns);

// gm is not listed because Awake takes it from GameManager::Instance.
void PlayBtns::DescribeFields(engine::FieldList& f) {
  f.Add("game", game);
  f.Add("btnUndo", btnUndo);
  f.Add("btnRedo", btnRedo);
  f.Add("btnHint", btnHint);
  f.Add("cgBtnHint", cgBtnHint);
  f.Add("goOn_btn_v", goOn_btn_v);
  f.Add("goOn_btn_x", goOn_btn_x);
  f.Add("goCheckBtn", goCheckBtn);
  f.Add("btnTouch_v", btnTouch_v);
  f.Add("btnTouch_x", btnTouch_x);
  f.Add("goPad", goPad);
  f.Add("rtHintBtn", rtHintBtn);
  f.Add("rtPad", rtPad);
  f.Add("rtLife", rtLife);
  f.Add("rtUndo", rtUndo);
  f.Add("rtRedo", rtRedo);
  f.Add("hlgLife", hlgLife);
}

void PlayBtns::Awake() {
  gm = GameManager::Instance();
  if (btnUndo) btnUndo->onClick.AddListener([this] { Click_Undo(); });
  if (btnRedo) btnRedo->onClick.AddListener([this] { Click_Redo(); });
  if (btnHint) btnHint->onClick.AddListener([this] { Click_Hint(); });
}

void PlayBtns::Click_Undo() {
  if (game) game->Click_Undo();
}

void PlayBtns::Click_Redo() {
  if (game) game->Click_Redo();
}

void PlayBtns::Click_Hint() {
  // Hint presses are dropped while the screen is fading.
  if (game && !game->isFading) game->Clicked_Hint();
}

void PlayBtns::CheckHintStatus(bool bShow) {
  // Despite the parameter's name the button stays on screen: false makes it inert and dims it to
  // 0.2.
  if (btnHint) btnHint->interactable = bShow;
  if (cgBtnHint) cgBtnHint->alpha = bShow ? 1.0f : 0.2f;
}

void PlayBtns::ChangeCheckError() { ChangeCheckError(engine::PlayerPrefs::GetInt("iCheckError")); }

void PlayBtns::ChangeCheckError(int iLifeMode) {
  for (engine::Button* button : {btnUndo, btnRedo}) {
    if (!button) continue;
    button->gameObject()->SetActive(iLifeMode != 1);
    // Both buttons start inert in either mode; SetUndoInteractable and SetRedoInteractable enable
    // them one by one.
    button->interactable = false;
  }
}

void PlayBtns::ChangeOneHandMode() {
  if (engine::PlayerPrefs::GetInt("iOneHand") != 1) {
    if (goCheckBtn) goCheckBtn->SetActive(true);
    LightTool(true);
  } else if (goCheckBtn) {
    goCheckBtn->SetActive(false);
  }
}

void PlayBtns::SetUndoInteractable(bool on) {
  if (btnUndo) btnUndo->interactable = on;
}

void PlayBtns::SetRedoInteractable(bool on) {
  if (btnRedo) btnRedo->interactable = on;
}

void PlayBtns::LightTool(bool fill) {
  // The two lights are set as opposites, so one call both lights the new tool and clears the old
  // one.
  if (goOn_btn_v) goOn_btn_v->SetActive(fill);
  if (goOn_btn_x) goOn_btn_x->SetActive(!fill);
}
