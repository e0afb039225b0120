#pragma once
// What the small confirmation dialogs share: the pop animation (the whole dialog fades while its
// box rises 100 units, grows from half size and fades in; the reverse on the way out), input
// locked while either runs, and the choice handed on once, after the fade-out.
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class Button;
class Text;
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The button at path below owner, its click wired to handler; a warning names a missing one.
engine::Button* WireButton(engine::Component& owner, std::string_view path, std::function<void()> handler);
// The label at path below owner, or nullptr.
engine::Text* FindText(const engine::Component& owner, std::string_view path);

class PopupDialog : public GameScreen {
 public:
  engine::CanvasGroup* canvasGroup = nullptr;  // the whole dialog, from its own object
  engine::CanvasGroup* canvasCont = nullptr;   // the box
  engine::RectTransform* rtCont = nullptr;     // the box
  engine::Sequence sceneIn, sceneOut;
  float fAniScene = 0.5f;
  bool isFading = false;
  std::string sType;  // the choice, handed on after the fade-out

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;

 protected:
  // Accepts a choice unless the dialog is fading: locks input, plays the button sound and
  // starts the fade-out, after which Closed() runs. Returns whether it was accepted.
  bool Choose(std::string_view choice);
  // The close step, once the fade-out has ended.
  virtual void Closed() = 0;
  void PlayButtonSound() const;
};
