#include "game/results/fail_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/services/max_ad_manager.h"

ENGINE_REGISTER_COMPONENT(FailScreen);

void FailScreen::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("playScreen", playScreen);
}

void FailScreen::Awake() {
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  auto wire = [this](const char* path, void (FailScreen::*handler)()) {
    engine::GameObject* found = gameObject()->Find(path);
    if (auto* button = found ? found->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  wire("Content/BtnExit", &FailScreen::ListButton);
  wire("Content/BtnReset", &FailScreen::RestartButton);
  wire("Content/BtnAd", &FailScreen::RewardButton);
}

void FailScreen::OnEnable() {
  isFading = true;
  sType = "";
  Invoke("SceneInDone", fAniScene + 0.8f, [this] { isFading = false; });
}

void FailScreen::RewardButton() {
  if (isFading) return;
  auto* gm = GameManager::Instance();
  if (gm && gm->maxAd) gm->maxAd->ShowRewardedAd([this] { Close("reward"); });
}

void FailScreen::Close(const std::string& action) {
  engine::Log::Info("Reward Close action = " + action);
  isFading = true;
  sType = "Reward";
  if (playScreen) playScreen->ReturnPause("Reward");
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Play, false, 0.5f);
  gameObject()->SetActive(false);
}

void FailScreen::Leave(ScreenMgr::ScreenId to) {
  if (isFading) return;
  isFading = true;
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(to, false, 0.5f);
  gameObject()->SetActive(false);
}
