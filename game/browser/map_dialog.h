#pragma once
// What the chapter map's two dialogs share: a dimmed backdrop fading in while the panel rises,
// grows and fades in; the reverse on close. Each dialog adds its own steps around it.
#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

class MapDialog : public GameScreen {
 public:
  engine::CanvasGroup* canvasGroup = nullptr;  // the backdrop
  float fAniScene = 0.5f;
  bool isFading = false;
  engine::Button* btnClose = nullptr;
  engine::CanvasGroup* canvasCont = nullptr;
  engine::RectTransform* rtCont = nullptr;
  engine::Text* tChapter = nullptr;
  engine::Text* tSub = nullptr;

  void DescribeFields(engine::FieldList& fields) override;

 protected:
  // Finds the parts ("Content", "Content/BtnClose", "Content/txtTitle", "Content/txtSub");
  // false, with a warning, when the scene lacks one.
  bool FindParts();
  // The backdrop and panel tweens of the show, appended to seq.
  void AppendShow(const engine::Sequence& seq);
  void AppendHide(const engine::Sequence& seq);
  // Start values of a show.
  void PrepareShow();
  float restY_ = 0;
};
