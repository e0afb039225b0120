#pragma once
// The settings popup, over the chapter map or the board. Each control writes its preference at
// once: music, sound effects, life mode (CHECK ANSWER; on the board only after PopupMode
// confirms it, since the puzzle in play restarts), auto fill X and the puzzle colour. It is also
// the way to resetting all puzzles, which is inert over the board. Closing it hands the stored
// settings to a running puzzle.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class GameManager;
class PlayScreen;
class PopupMode;
class PopupResetAll;

class PopupSet : public GameScreen {
  ENGINE_COMPONENT(PopupSet)
 public:
  enum Option { Music = 0, Sound = 1, LifeMode = 2, AutoFillX = 3 };
  static constexpr float kKnobX = 20;

  GameManager* gm = nullptr;
  engine::Sequence sceneIn, sceneOut;
  bool isFading = false;
  PopupMode* popupLifeMode = nullptr;
  PopupResetAll* popupResetAll = nullptr;
  PlayScreen* playScreen = nullptr;
  engine::Image* bgImg = nullptr;
  engine::CanvasGroup* cgContent = nullptr;
  engine::CanvasGroup* cgResetBtn = nullptr;
  std::vector<engine::Text*> tLists;
  std::vector<engine::Image*> goOn;                // knobs: music, sound effects, life mode, auto fill X
  std::vector<engine::RectTransform*> goColorSel;  // markers of the six colour buttons
  engine::Button* btnResetAll = nullptr;
  float fTimeToggle = 0.3f;
  engine::Color colorOff{0.24705882f, 0.3019608f, 0.36862746f, 1};

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override;

  void ClickOption(int iSel);
  void ClickColor(int iSelIdx);
  void ClickResetAllPuzzle();
  void ClickExit();
  void ReturnPop(const std::string& sType);

  void SetBgm();
  void SetSound();
  void SetLifeMode();
  void SetAutoFillX();
  void SetMapColor();
  void SetLifeModeChange();
  void StartDoPunchColorSel();

 private:
  void WireControls();
  void BuildSequences();
  bool OverBoard() const;
  // Shows a knob on or off: at once (when the popup is made) or moving over fTimeToggle.
  void ShowKnob(int option, bool on, bool animate);
  // Flips an integer preference and shows it on its knob; returns the new state.
  bool FlipOption(const char* key, int option);
  void PlayButtonSound() const;

  std::string underneath_;
};
