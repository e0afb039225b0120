// GameManager: what the main scene does when it starts.
#include <exception>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/catalogue/picross_mgr.h"
#include "game/progress/game_manager.h"
#include "game/progress/gpgs_mgr.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"

void GameManager::Start() {
  // The catalogue is initialized before the cloud request, so even an immediate answer is
  // processed after it.
  if (picrossMgr)
    picrossMgr->Initialize();
  else
    engine::Log::Warning("GameManager: the scene gives no PicrossMgr; the catalogue is not loaded");
  // The scene's own soundMgr is preferred, with the global instance as fallback.
  if (SoundMgr* sound = soundMgr ? soundMgr : SoundMgr::Instance()) sound->Initialize();
  // A request that throws is only logged, so the main screen below is still scheduled.
  try {
    // The answer may come at any later time, or never.
    GPGSMgr::Instance().LoadCloud(
        [this](std::optional<std::string> cloudData) { ProcessCloudData(std::move(cloudData)); });
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("cloud: the progress request failed: ") + e.what());
  }
  Invoke("ShowMainScreen", kTitleDelay, [this] { ShowMainScreen(); });
}

void GameManager::ShowMainScreen() {
  if (ScreenMgr* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Start, false, 0.5f);
  // Set even without a ScreenMgr; from here on Update reacts to the back key.
  bUpdateable = true;
}
