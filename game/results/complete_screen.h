#pragma once
// The clear screen. It takes over the solved picture from the board (sharing its texture, so the
// board's row-by-row colour reveal shows on it), shrinks it into its frame, names what was solved
// and celebrates with the box, the frame line, flowers and a shooting star. A big stage shows the
// solved piece ("7 - 2"), the count ("3 / 4") and a growing bar, and offers Next to its lowest
// unsolved piece; when that piece completes the whole picture, its name comes under the count. An interstitial is asked
// for 2 s after the screen starts, never on the tutorial puzzle; leaving earlier cancels that request with every other
// pending step.
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/material.h"
#include "game/shell/game_screen.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class ParticleSystem;
class RawImage;
class Text;
class TrailRenderer;
}  // namespace engine

class PlayScreen;

class CompleteScreen : public GameScreen {
  ENGINE_COMPONENT(CompleteScreen)
 public:
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::CanvasGroup* groupCont = nullptr;
  engine::Sequence sceneIn;
  engine::Sequence sceneOut;
  float fAniScene = 0.5f;
  bool isFading = false;
  engine::ParticleSystem* partiFlower = nullptr;
  engine::RawImage* completeImage = nullptr;
  engine::Image* imgLine = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* tNameBig = nullptr;
  engine::Text* tBigNum = nullptr;
  engine::Text* tBigStageName = nullptr;  // the whole picture's name, once its last piece is solved
  engine::Animator* animatorBox = nullptr;
  engine::GameObject* goBigFill = nullptr;
  engine::Image* imgFill = nullptr;
  PlayScreen* playScreen = nullptr;
  engine::CanvasGroup* btns1 = nullptr;  // Exit and Next
  engine::CanvasGroup* btns2 = nullptr;  // Exit only
  engine::CanvasGroup* cgTitle = nullptr;
  engine::RectTransform* rtB1 = nullptr;
  engine::RectTransform* rtB2 = nullptr;
  engine::RectTransform* rtTitle = nullptr;
  engine::RectTransform* rtStar = nullptr;
  engine::Text* tNext = nullptr;
  engine::Text* tExit = nullptr;
  engine::Text* tExit2 = nullptr;
  engine::MaterialPtr matCom;
  engine::Color colorAlpha0{1, 1, 1, 0};
  // Where the picture settles; in the coordinates of its parent in the scene.
  engine::Vec3 v3OriPos{0, 104, 0};
  engine::CanvasGroup* targetCg = nullptr;
  engine::RectTransform* rtTarget = nullptr;
  engine::Vec3 v2Start{420, 790, -1};
  engine::Vec3 v2End{-550, 255, -1};
  engine::Vec3 v3New;
  engine::TrailRenderer* trStar = nullptr;
  float fRan = 0;
  float fRatioClear = 0;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void EscapeButton() override { BackButton(); }

  void InitializeClear();
  void ShowClearScreen();
  void SetIniAni();
  void NextButton();
  void BackButton();
  void ShootStar();
  void EndParticle();
  void CheckIntertialAd();
  void ParticleFlowerPlay();
  void ParticleFlowerStop();

  bool IsBigStage() const { return bigStage_; }
  // After the last piece of a big stage: the whole picture grows in around the piece, which
  // settles into its place in it.
  void JoinWholePicture();
  static constexpr float kJoinTime = 0.8f;
  engine::RawImage* imgWhole = nullptr;  // "Picture/WholeImage"

 private:
  void BuildSequences();
  void SetTexts();
  void BoxStep();
  void LeaveTo(ScreenMgr::ScreenId id);
  void StopStar();

  bool bigStage_ = false;
  float exitDrop_ = 0;  // how far Exit rests below its place, to make room for the picture's name
  engine::Vec2 rtB1Rest_, rtB2Rest_, rtTitleRest_;
};
