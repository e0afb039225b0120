#pragma once
// The note a newcomer gets on the first puzzle played in life mode: what the hearts are and
// where life mode is switched off. It shows once (preference "iPopLife" 1 until then), takes no
// touch, and goes at the first press or key, or after a while.
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class LifeModeNote : public engine::Component {
  ENGINE_COMPONENT(LifeModeNote)
 public:
  static constexpr float kShowTime = 8;
  static constexpr float kFadeTime = 0.3f;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Text* txtNote = nullptr;  // "Bubble/txtNote"

  void DescribeFields(engine::FieldList&) override {}
  void Awake() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }  // follows input
  void OnDisable() override;

  // Shows the note if this player has not seen it yet.
  void ShowOnce();
  void Hide();

 private:
  bool leaving_ = false;
};
