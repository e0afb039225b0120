#pragma once
// The button bar under the board: hint, undo and redo, and the keypad's lit fill and cross
// keys and apply key.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {
class Button;
class CanvasGroup;
class HorizontalLayoutGroup;
}  // namespace engine

class GameManager;
class PlayScreen;

class PlayBtns : public engine::Component {
  ENGINE_COMPONENT(PlayBtns)
 public:
  GameManager* gm = nullptr;
  PlayScreen* game = nullptr;
  engine::Button* btnUndo = nullptr;
  engine::Button* btnRedo = nullptr;
  engine::Button* btnHint = nullptr;
  engine::CanvasGroup* cgBtnHint = nullptr;
  engine::GameObject* goOn_btn_v = nullptr;
  engine::GameObject* goOn_btn_x = nullptr;
  engine::GameObject* goCheckBtn = nullptr;
  // Scene references for the layout; the bar does not act on them.
  engine::Button* btnTouch_v = nullptr;
  engine::Button* btnTouch_x = nullptr;
  engine::GameObject* goPad = nullptr;
  engine::GameObject* rtHintBtn = nullptr;
  engine::GameObject* rtPad = nullptr;
  engine::GameObject* rtLife = nullptr;
  engine::GameObject* rtUndo = nullptr;
  engine::GameObject* rtRedo = nullptr;
  engine::HorizontalLayoutGroup* hlgLife = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;

  void Click_Undo();
  void Click_Redo();
  void Click_Hint();
  void CheckHintStatus(bool bShow);
  // Undo and redo hidden in life mode (preference "iCheckError", or the given mode), else
  // shown and inert until there is something to undo.
  void ChangeCheckError();
  void ChangeCheckError(int iLifeMode);
  void ChangeOneHandMode();
  void SetUndoInteractable(bool on);
  void SetRedoInteractable(bool on);
  // Lights the fill key (true) or the cross key (false).
  void LightTool(bool fill);
};
