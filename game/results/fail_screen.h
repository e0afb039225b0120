#pragma once
// The fail screen after the last life: continue after a rewarded ad, try again, or exit.
#include <string>

#include "game/shell/game_screen.h"

class PlayScreen;

class FailScreen : public GameScreen {
  ENGINE_COMPONENT(FailScreen)
 public:
  PlayScreen* playScreen = nullptr;
  float fAniScene = 1.0f;
  bool isFading = false;
  std::string sType;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override {
    if (!isFading) ListButton();
  }

  void RestartButton() { Leave(ScreenMgr::ScreenId::Play); }
  void ListButton() { Leave(ScreenMgr::ScreenId::Main); }
  void RewardButton();
  void Close(const std::string& action);

 private:
  void Leave(ScreenMgr::ScreenId to);
};
