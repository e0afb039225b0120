#pragma once
// The chapter map, the hub of the game. First form: it fades in with the viewed chapter's number
// and title over the map picture and starts the chapter's ambience; the steps, the stage list,
// the stories, paging and the dialogs come with the map itself.
#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class MainScreen : public GameScreen {
  ENGINE_COMPONENT(MainScreen)
 public:
  engine::CanvasGroup* canvasGroup = nullptr;  // the "Content" group
  float fAniScene = 1.0f;
  bool isFading = false;
  engine::Text* tChapter = nullptr;
  engine::Text* tSubtitle = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowChapterTitle();
  engine::Sequence sceneIn_;
};
