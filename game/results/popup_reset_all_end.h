#pragma once
// The notice after a reset of all puzzles: a row of dots counts up, then the box with the message
// and QUIT appears. QUIT comes alive only once the cloud has answered the reset's upload (or the
// answer is overdue), and the back key does nothing while the notice is up.
#include <array>
#include <string>

#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class PopupResetAllEnd : public GameScreen {
  ENGINE_COMPONENT(PopupResetAllEnd)
 public:
  // Without an answer from the cloud by then QUIT comes alive anyway; the stored reset marker
  // keeps the reset safe from the older cloud copy.
  static constexpr float kCloudWait = 8.0f;

  engine::CanvasGroup* canvasCont = nullptr;
  engine::RectTransform* rtCont = nullptr;
  engine::Text* tYes = nullptr;
  engine::Text* tTitle = nullptr;
  engine::Text* tDown = nullptr;
  engine::Sequence sequenceIn;
  float fAniScene = 0.5f;
  float fAniCon = 0.4f;
  bool isFading = false;
  std::array<std::string, 6> aDown{".", "..", "...", "....", ".....", "......"};
  int iCount = 0;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;

  void CheckCount();
  void Button_Yes();

  // The reset's upload has started, and its answer (success or failure) has come.
  void CloudPending();
  void CloudAnswered();
  bool QuitIsLive() const { return !isFading && !cloudPending_; }

 private:
  bool cloudPending_ = false;
  engine::Button* btnYes_ = nullptr;
};
