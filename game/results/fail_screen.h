#pragma once
// The fail screen after the last life of a life-mode puzzle: continue the same board with three
// lives after a rewarded ad (AD), start the puzzle over (TRY AGAIN) or leave to the map (EXIT).
// Rain falls while it is up. While the rewarded ad runs every button and the back key wait, and a
// reward that arrives once the screen is gone is ignored.
#include <string>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/material.h"
#include "game/shell/game_screen.h"
#include "game/workshop/workshop_play.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace engine

class PlayScreen;

class FailScreen : public GameScreen {
  ENGINE_COMPONENT(FailScreen)
 public:
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Sequence sceneIn;
  engine::Sequence sceneOut;
  engine::Sequence sceneIn2;
  float fAniScene = 1.0f;
  bool isFading = false;
  engine::ParticleSystem* partiFlower = nullptr;
  PlayScreen* playScreen = nullptr;
  engine::CanvasGroup* canvasCont = nullptr;
  // The four items, entering one after another: taken from the objects of cg1 ... cg4.
  engine::RectTransform* rt1 = nullptr;
  engine::RectTransform* rt2 = nullptr;
  engine::RectTransform* rt3 = nullptr;
  engine::RectTransform* rt4 = nullptr;
  engine::CanvasGroup* cg1 = nullptr;
  engine::CanvasGroup* cg2 = nullptr;
  engine::CanvasGroup* cg3 = nullptr;
  engine::CanvasGroup* cg4 = nullptr;
  engine::Text* tTitle = nullptr;
  engine::Text* tAd = nullptr;
  engine::Text* tTryAgain = nullptr;
  engine::Text* tExit = nullptr;
  engine::MaterialPtr matCom;
  engine::Color colorAlpha0{1, 1, 1, 0};
  std::string sType;  // "Reward" once the rewarded continue was granted
  // The short notice shown when no rewarded ad is ready.
  engine::CanvasGroup* cgNotice = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }  // follows the ad's state
  void EscapeButton() override {
    if (!isFading && !adRunning_) ListButton();
  }

  void RestartButton() { Leave(ScreenMgr::ScreenId::Play); }
  void ListButton() { Leave(workshop::WorkshopPlay::ScreenAfterBoard()); }
  void RewardButton();
  void Close(const std::string& action);
  void SetIniAni();
  void ParticleFlowerStop();

  // A rewarded ad is up for this screen.
  bool adRunning() const { return adRunning_; }

 private:
  void BuildSequences();
  void SetTexts();
  void Leave(ScreenMgr::ScreenId to);
  void ShowNoVideoNotice();

  bool adRunning_ = false;
};
