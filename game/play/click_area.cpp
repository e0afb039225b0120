/*
 * Passes pointer events to the PlayScreen in game and does nothing while that is null. The board's
 * checks receive no position from here.
 */
#include "game/play/click_area.h"

#include "engine/ui/pointer_input.h"
#include "game/play/play_screen.h"

ENGINE_REGISTER_COMPONENT(ClickArea);

void ClickArea::DescribeFields(engine::FieldList& f) { f.Add("game", game); }

void ClickArea::OnPointerDown(engine::PointerEventData&) {
  if (game) game->CheckMouseDown();
}
void ClickArea::OnPointerMove(engine::PointerEventData& event) {
  // A move during a drag is left to OnDrag, so the board is not told twice.
  if (game && !event.dragging) game->CheckMouseDrag();
}
void ClickArea::OnDrag(engine::PointerEventData&) {
  if (game) game->CheckMouseDrag();
}
void ClickArea::OnPointerUp(engine::PointerEventData&) {
  if (game) game->CheckMouseUp();
}
void ClickArea::OnPointerExit(engine::PointerEventData& event) {
  // Another object drawn over the area is no exit.
  if (game && !engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), event.position))
    game->CheckMouseExit();
}
