#pragma once
// The clear screen. It takes over the solved picture from the board, lays it over the board while
// the board reveals it, shrinks it into place and offers Exit.
#include "engine/core/math.h"
#include "game/shell/game_screen.h"

namespace engine {
class CanvasGroup;
class RawImage;
}  // namespace engine

class PlayScreen;

class CompleteScreen : public GameScreen {
  ENGINE_COMPONENT(CompleteScreen)
 public:
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::CanvasGroup* groupCont = nullptr;
  engine::RawImage* completeImage = nullptr;
  PlayScreen* playScreen = nullptr;
  float fAniScene = 0.5f;
  bool isFading = false;
  engine::Vec3 v3OriPos{0, 104, 0};

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void EscapeButton() override { BackButton(); }

  void InitializeClear();
  void ShowClearScreen();
  void SetIniAni() {}
  void BackButton();
};
