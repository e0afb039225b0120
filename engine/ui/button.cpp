/*
 * Turns pointer events into two flags, whether a press began here and whether the pointer is over
 * the button, and derives the target graphic's tint from them and from IsInteractable. The pointer
 * handlers that change a flag re-tint at once; Update recomputes the tint so that changes to the
 * button's fields or to a CanvasGroup above show too.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Button::DescribeFields(FieldList& f) {
  f.Add("interactable", interactable);
  f.Add("targetGraphic", targetGraphic);
  f.Add("transition", transition);
  f.Add("normalColor", normalColor);
  f.Add("pressedColor", pressedColor);
  f.Add("disabledColor", disabledColor);
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (GameObject* o = gameObject(); o; o = o->parent()) {
    bool stop = false;
    for (Component* c : o->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(c);
      if (!group || !group->enabled()) continue;
      if (!group->interactable) return false;
      // Ends the climb only after this object's components are all seen, so a second group on the
      // same object can still refuse.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  // Both flags are dropped so that a press can't outlive a disable and show as held after the next
  // enable.
  pressed_ = inside_ = false;
  if (targetGraphic && transition == Transition::ColorTint) targetGraphic->tint = Color::White();
}

void Button::Update() { ApplyTint(); }

void Button::ApplyTint() {
  if (!targetGraphic || transition != Transition::ColorTint) return;
  targetGraphic->tint = !IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor;
}

void Button::OnPointerDown(PointerEventData& event) {
  if (!IsInteractable() || event.button != PointerButton::Left) return;
  pressed_ = inside_ = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData& event) {
  // Asked again here, as the button may have become inert since the pointer went down.
  if (IsInteractable() && event.button == PointerButton::Left) onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
  inside_ = false;
  ApplyTint();
}

ENGINE_REGISTER_COMPONENT(Button);

}  // namespace engine
