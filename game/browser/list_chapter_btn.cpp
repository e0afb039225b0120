/*
 * Pairs a press with its release and hands the signed horizontal travel to PageMove; both handlers
 * ignore input while the map fades.
 */
#include "game/browser/list_chapter_btn.h"

#include "game/browser/main_screen.h"

ENGINE_REGISTER_COMPONENT(ListChapterBtn);

void ListChapterBtn::DescribeFields(engine::FieldList& fields) { fields.Add("mainScreen", mainScreen); }

void ListChapterBtn::OnPointerDown(engine::PointerEventData& event) {
  if (!mainScreen || mainScreen->isFading || bDown) return;
  bDown = true;
  iMouseStart = event.position.x;
}

void ListChapterBtn::OnPointerUp(engine::PointerEventData& event) {
  if (!mainScreen || mainScreen->isFading || !bDown) return;
  bDown = false;
  // The cast drops the fraction and the comparison is strict: 50.9 becomes 50 and moves nothing,
  // 51 does.
  PageMove(static_cast<int>(event.position.x - iMouseStart));
}

void ListChapterBtn::PageMove(int iDirX) {
  if (iDirX > kSwipeDistance)
    mainScreen->ButtonChapterMove("L", false);
  else if (iDirX < -kSwipeDistance)
    mainScreen->ButtonChapterMove("R", false);
}
