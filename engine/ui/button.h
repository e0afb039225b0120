#pragma once
// A button: clicks when the pointer goes down and comes up on it while it is interactable (its
// own flag and every enclosing CanvasGroup's). Its target graphic (the Graphic on the same
// object unless set) is tinted: pressedColor while held, disabledColor while not interactable.
//
//   auto* btn = gameObject()->Find("Content/BtnExit")->GetComponent<engine::Button>();
//   btn->onClick.AddListener([this] { BackButton(); });
//
// Scene fields: "interactable", "targetGraphic" (object path), "transition" (0 none, 1 colour
// tint), "normalColor", "pressedColor", "disabledColor".
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/ui/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
  ENGINE_COMPONENT(Button)
 public:
  enum class Transition { None = 0, ColorTint = 1 };

  bool interactable = true;
  Graphic* targetGraphic = nullptr;
  Transition transition = Transition::ColorTint;
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  Event<> onClick;

  // Own flag and every enclosing CanvasGroup up to one that ignores its parents.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_ && inside_; }

  void DescribeFields(FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;  // keeps the tint current
  bool NeedsEveryFrame() const override { return false; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;

 private:
  void ApplyTint();
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace engine
