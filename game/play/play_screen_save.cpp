// The saved play state and the controls around the board: pause, settings, the back key and
// the ways back from the pause dialog, the settings and the fail screen.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "game/play/play_screen.h"
#include "game/play/play_state_text.h"
#include "game/progress/block_color_setting.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_pause.h"
#include "game/results/popup_set.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/screen_mgr.h"
#include "game/workshop/workshop_play.h"

using engine::PlayerPrefs;

void PlayScreen::SavePlayingGame() {
  if ((gm && gm->bHowtoMode) || !bSaveMode || !gm) return;
  if (workshop::WorkshopPlay::Active())
    return workshop::WorkshopPlay::SavePlayState(FormatPlayState(iRemainLife, iRemainHint, iLifeMode, aD));
  PlayerPrefs::SetString("sSaveData_" + std::to_string(gm->iSaveIndex),
                         FormatPlayState(iRemainLife, iRemainHint, iLifeMode, aD));
}

void PlayScreen::RemoveSaveGame() {
  if (!bSaveMode || !gm) return;
  if (workshop::WorkshopPlay::Active()) return workshop::WorkshopPlay::SavePlayState("");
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
  // The dialog claims "Pause" itself and gives back what it replaced.
  if (popupPause) popupPause->gameObject()->SetActive(true);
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
  ReleasePopup(PopupName::kPause);
  auto* screens = ScreenMgr::Instance();
  if (sType == BoardReturn::kSet) {
    ClaimPopup(PopupName::kSet);
    isFading = true;
    bReturnSet = true;
    RestartExit();
    if (screens) screens->ShowScreenById(ScreenMgr::ScreenId::Setting, false, 0.5f);
  } else if (sType == BoardReturn::kReset) {
    ResetGame();
  } else if (sType == BoardReturn::kReward) {
    bReturnSet = true;
    sReturnType = BoardReturn::kReward;
  } else if (sType == BoardReturn::kList) {
    bReturnSet = false;
    CancelInvoke();
    bEnd = true;
    if (screens) screens->ShowScreenById(workshop::WorkshopPlay::ScreenAfterBoard(), false, 0.5f);
    isFading = true;
    RestartExit();
  }
}

// The settings popup keeps the back key until it has faded out; only the pause dialog's hand-over
// name is cleared here. The life mode is compared with the setting the board last took, since the
// tutorial plays in life mode whatever the setting.
void PlayScreen::SettingChange() {
  ReleasePopup(PopupName::kSet);
  const int lifeMode = PlayerPrefs::GetInt("iCheckError");
  if (lifeModeSetting_ != lifeMode) {
    iLifeMode = lifeModeSetting_ = lifeMode;
    iBlockColor = BlockColorSetting::Read();
    ResetGame();
    return;
  }
  if (iBlockColor != BlockColorSetting::Read()) {
    iBlockColor = BlockColorSetting::Read();
    ResetBlockColor();
  }
  iAutoXMode = PlayerPrefs::GetInt("iAutoX");
}
