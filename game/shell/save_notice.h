#pragma once
// The one trace a player sees of progress that cannot be saved: a short toast, once per run for
// each reason (the stored progress could not be read, so nothing is saved; or a write failed),
// and whenever a reset of all puzzles could not be stored.
//
// Scene: the object holds a CanvasGroup; its child "Panel/txt" holds the Text with a
// LocalizedText. The panel stays hidden until there is something to say.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine
class LocalizedText;

class SaveNotice : public engine::Component {
  ENGINE_COMPONENT(SaveNotice)
 public:
  static constexpr std::string_view kPath = "Notice/UIResolution/SaveNotice";
  static constexpr float kShownSeconds = 6;
  static constexpr float kFadeSeconds = 0.4f;

  void DescribeFields(engine::FieldList&) override {}
  void Awake() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }  // follows the store's state

  void ShowResetNotStored() { Show("notice.resetNotStored"); }

  bool shownNotSaving() const { return shownNotSaving_; }
  bool shownCannotSave() const { return shownCannotSave_; }

 private:
  void Show(const char* key);
  void Hide();

  engine::CanvasGroup* group_ = nullptr;
  engine::GameObject* panel_ = nullptr;
  LocalizedText* label_ = nullptr;
  bool shownNotSaving_ = false;
  bool shownCannotSave_ = false;
};
