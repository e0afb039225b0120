#pragma once
// The story panel the map's Story button opens: the viewed chapter's story to read again.
#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class MainScreen;

class StoryView : public GameScreen {
  ENGINE_COMPONENT(StoryView)
 public:
  float fAniScene = 0.5f;
  bool isFading = false;
  MainScreen* mainScreen = nullptr;
  engine::Image* bgImg = nullptr;
  engine::CanvasGroup* canvasCont = nullptr;
  engine::RectTransform* rtCont = nullptr;
  engine::CanvasGroup* cgBtns = nullptr;
  engine::Text* tContent = nullptr;
  engine::Text* tTitle = nullptr;  // the chapter's title over the story

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override { ClickExit(); }
  void ClickExit();

 private:
  engine::Sequence sceneIn_;
  engine::Sequence sceneOut_;
  bool set_ = false;
};
