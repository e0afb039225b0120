// The saved play state and the controls around the board: pause, settings, the back key and
// the ways back from the pause dialog, the settings and the fail screen.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "game/play/play_screen.h"
#include "game/play/play_state_text.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_pause.h"
#include "game/results/popup_set.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/screen_mgr.h"

using engine::PlayerPrefs;

void PlayScreen::SavePlayingGame() {
  if ((gm && gm->bHowtoMode) || !bSaveMode || !gm) return;
  PlayerPrefs::SetString("sSaveData_" + std::to_string(gm->iSaveIndex),
                         FormatPlayState(iRemainLife, iRemainHint, iLifeMode, aD));
}

void PlayScreen::RemoveSaveGame() {
  if (!bSaveMode || !gm) return;
  PlayerPrefs::DeleteKey("sSaveData_" + std::to_string(gm->iSaveIndex));
}

void PlayScreen::WireControls() {
  auto wire = [this](const char* path, void (PlayScreen::*handler)()) {
    engine::GameObject* found = gameObject()->Find(path);
    if (auto* button = found ? found->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
    else
      engine::Log::Warning("PlayScreen: no button at " + gameObject()->Path() + "/" + path);
  };
  wire("TopMenu/BtnPause", &PlayScreen::PauseButton);
  wire("TopMenu/BtnOption", &PlayScreen::SetButton);
}

void PlayScreen::PauseButton() {
  if (isFading) return;
  PlayEfx("basic_button");
  if (popupPause) popupPause->gameObject()->SetActive(true);
  ClaimPopup(PopupName::kPause);
}

void PlayScreen::SetButton() {
  if (isFading) return;
  PlayEfx("basic_button");
  if (popupSet) popupSet->gameObject()->SetActive(true);
}

void PlayScreen::EscapeButton() {
  if (!isFading) PauseButton();
}

void PlayScreen::ReturnPause(const std::string& sType) {
  ClaimPopup(PopupName::kNone);  // the board has the back key again
  auto* screens = ScreenMgr::Instance();
  if (sType == ReturnType::kSet) {
    ClaimPopup(PopupName::kSet);
    isFading = true;
    bReturnSet = true;
    RestartExit();
    if (screens) screens->ShowScreenById(ScreenMgr::ScreenId::Setting, false, 0.5f);
  } else if (sType == ReturnType::kReset) {
    ResetGame();
  } else if (sType == ReturnType::kReward) {
    bReturnSet = true;
    sReturnType = ReturnType::kReward;
  } else if (sType == ReturnType::kList) {
    bReturnSet = false;
    CancelInvoke();
    bEnd = true;
    if (screens) screens->ShowScreenById(ScreenMgr::ScreenId::Main, false, 0.5f);
    isFading = true;
    RestartExit();
  }
}

void PlayScreen::SettingChange() {
  ClaimPopup(PopupName::kNone);  // the settings are closed
  if (iLifeMode != PlayerPrefs::GetInt("iCheckError")) {
    iLifeMode = PlayerPrefs::GetInt("iCheckError");
    iBlockColor = PlayerPrefs::GetInt("iBColor");
    ResetGame();
    return;
  }
  if (iBlockColor != PlayerPrefs::GetInt("iBColor")) {
    iBlockColor = PlayerPrefs::GetInt("iBColor");
    ResetBlockColor();
  }
  iAutoXMode = PlayerPrefs::GetInt("iAutoX");
}
