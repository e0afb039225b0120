// The keypad cursor: moving it with wrapping and placing its views.
#include "game/play/board_geometry.h"
#include "game/play/play_screen.h"

void PlayScreen::MoveCursor(int iDirX, int iDirY) {
  if (iDirX != 0) iMoveX = WrapCursor(iMoveX, iDirX, iRow);
  if (iDirY != 0) iMoveY = WrapCursor(iMoveY, iDirY, iCol);
  PlaceCursorViews(iDirX != 0, iDirY != 0);
}

void PlayScreen::PlaceCursorViews(bool moveColumn, bool moveRow) {
  float cs = static_cast<float>(iCellSize);
  PlaceSelection({cs * (iMoveX - 1), (1 - iMoveY) * cs}, selSize_);
  if (moveColumn) PlaceColumnHighlight(cs * (iMoveX - 1));
  if (moveRow) PlaceRowHighlight((1 - iMoveY) * cs);
}
