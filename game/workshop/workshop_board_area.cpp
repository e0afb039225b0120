/*
 * Forwards pointer events on the grid to the WorkshopScreen that owns the strokes, and keeps no
 * stroke state itself.
 */
#include "game/workshop/workshop_board_area.h"

#include "engine/core/game_object.h"
#include "game/workshop/workshop_screen.h"

ENGINE_REGISTER_COMPONENT(WorkshopBoardArea);

void WorkshopBoardArea::Awake() {
  // Takes the nearest screen, starting at this object and going up; if there is none, the handlers
  // do nothing.
  for (engine::GameObject* at = gameObject(); at && !screen_; at = at->parent()) screen_ = at->GetComponent<WorkshopScreen>();
}

void WorkshopBoardArea::OnPointerDown(engine::PointerEventData& event) {
  if (screen_) screen_->StrokeBegin(event.position, event.button != engine::PointerButton::Left);
}

void WorkshopBoardArea::OnDrag(engine::PointerEventData& event) {
  if (screen_) screen_->StrokeMove(event.position);
}

void WorkshopBoardArea::OnPointerUp(engine::PointerEventData&) {
  if (screen_) screen_->StrokeEnd();
}
