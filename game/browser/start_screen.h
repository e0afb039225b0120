#pragma once
// The title screen, shown once per start of the game: a day or a night picture by the local
// hour, one start button, and a fade out into the chapter map.
#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/material.h"
#include "game/shell/game_screen.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class StartScreen : public GameScreen {
  ENGINE_COMPONENT(StartScreen)
 public:
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Sequence sceneIn;
  engine::Sequence sceneOut;
  float fAniScene = 1.0f;
  bool isFading = false;
  // The two title elements: each rect is that of its group's object.
  engine::CanvasGroup* cg1 = nullptr;
  engine::RectTransform* rt1 = nullptr;
  engine::CanvasGroup* cg2 = nullptr;
  engine::RectTransform* rt2 = nullptr;
  engine::Image* fadeInOut = nullptr;
  engine::Image* sdFade = nullptr;
  engine::MaterialPtr matStart;

  // Night is 19:00 to 07:59 local time.
  static bool IsNightHour(int hour) { return hour < 8 || hour > 18; }
  // The local hour (0 to 23) the title reads; an empty function restores the device clock.
  static void SetHourSource(std::function<int()> source);
  static int LocalHour();

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void EscapeButton() override {}  // the back key does nothing on the title

  void Button_Start();

 private:
  void BuildSequences();
  void TitleLeft();
  void ShowVariant(bool night);

  engine::GameObject* bgDay_ = nullptr;
  engine::GameObject* bgNight_ = nullptr;
  engine::GameObject* btnDay_ = nullptr;
  engine::GameObject* btnNight_ = nullptr;
};
