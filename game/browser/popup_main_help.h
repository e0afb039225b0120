#pragma once
// The three first-run help bubbles of the chapter map: page 1 points at the Puzzle button, page
// 2 at the first stage of the list, page 3 at the step buttons (it closes itself after 8 s).
// While one is up the back key does nothing.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class PopupMainHelp : public engine::Component {
  ENGINE_COMPONENT(PopupMainHelp)
 public:
  static constexpr float kPage3Time = 8;
  engine::CanvasGroup* canvasGroup = nullptr;
  float fAniScene = 0.5f;
  bool isFading = false;
  std::array<engine::GameObject*, 3> obPage{};
  engine::GameObject* goBgtxt1 = nullptr;
  engine::GameObject* goBgtxt2 = nullptr;
  engine::GameObject* goBgtxt3 = nullptr;
  engine::Text* txtExp1 = nullptr;
  engine::Text* txtExp2 = nullptr;
  engine::Text* txtExp3 = nullptr;
  int iNowPage = 1;
  std::array<std::string, 3> aExp;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowHelpNum(int iType);
  void Button_Close();
  // A press on page 1's shade beside the ring: the bubble goes, nothing opens.
  void Button_Dismiss();
  // The list is closing: page 2 points into it, so it goes with it.
  void CloseWithList();
  void CloseHelpPop();

 private:
  void Close();
  engine::Sequence sceneIn_;
  std::string under_;  // the overlay name the bubble covers, given back when it closes
  bool set_ = false;
};
