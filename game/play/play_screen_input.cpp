// Touch and mouse input on the board: a press picks a cell, a drag stretches the selection along
// one axis, the release applies the tool. A press of the right (or middle) button crosses,
// whichever tool is selected.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ui/pointer_input.h"
#include "game/play/play_screen.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_howto_game.h"

namespace {
// Turns pointer events into a straight run of cells and hands it to ChangeDataUp. CheckMouseDown
// sets the start cell and bDown, CheckMouseDrag extends the run along one locked axis, and
// CheckMouseUp applies it; SetDefaultDrag drops it without changing a cell. Board coordinates
// start at the top left with y negative downwards, while iStartX, iStartY, iMoveX and iMoveY are
// cells counted from 1.
int Trunc(float v) { return static_cast<int>(v); }  // toward zero
}  // namespace

void PlayScreen::CheckMouseDown() {
  if (isFading || (gm && !gm->sPopType.empty()) || bEnd) return;
  if (bDown) {
    // A press while another is still held cancels the drag.
    SetDefaultDrag();
    return;
  }
  engine::Vec2 p = PointerOnBoard();
  vecPos = {p.x, p.y, 0};
  if (!(p.x > 0 && p.x < v2BgSize.x && p.y > -v2BgSize.y && p.y < 0)) return;
  sMoveDir = "";
  bool tutorial = gm && gm->bHowtoMode;
  if (tutorial && howToPopup) {
    if (!howToPopup->CanTouch()) return;
    sMoveDir = howToPopup->GetMoveDir();
  }
  PlayEfx("2button_click");
  if (iConType != 1) {
    iConType = 1;
    ResetGameController();
  }
  int column = Trunc(p.x / iCellSize);
  int b = Trunc(p.y / iCellSize);  // minus the row: board y grows upwards
  // With cells of 50, a press at (130, -70) gives column 2 and b -1, so the start is column 3, row
  // 2 counted from 1.
  iStartX = iMoveX = column + 1;
  iStartY = iMoveY = 1 - b;
  iXOld = column;
  iYOld = -b;
  iS_x = Trunc(p.x);
  iS_y = Trunc(p.y);
  bDown = true;
  crossPress_ = engine::Input::pointerButton() != engine::PointerButton::Left;
  if (!tutorial) {
    MoveBadge({p.x - 30, p.y + 30});
    SetBadgeText(1);
    ShowBadge(true);
  }
  PlaceColumnHighlight(static_cast<float>(column * iCellSize));
  PlaceRowHighlight(static_cast<float>(b * iCellSize));
  PlaceSelection({static_cast<float>(column * iCellSize), static_cast<float>(b * iCellSize)},
                 {static_cast<float>(iCellSize), static_cast<float>(iCellSize)});
  ShowSelection(true);
}

void PlayScreen::CheckMouseDrag() {
  if (isFading || (gm && !gm->sPopType.empty()) || bEnd || !bDown || iConType == 2) return;
  engine::Vec2 p = PointerOnBoard();
  vecPos = {p.x, p.y, 0};
  // Some slack around the board is allowed before the drag is dropped; past the right edge there
  // is no limit and the column is clamped instead.
  if (p.x <= -50 || p.y >= 50 || p.y <= -v2BgSize.y - 40) {
    SetDefaultDrag();
    return;
  }
  int r = std::max(std::min(-Trunc(p.y / iCellSize), iCol - 1), 0);  // row under the pointer
  int k = std::max(std::min(Trunc(p.x / iCellSize), iRow - 1), 0);   // column
  if (sMoveDir.empty()) {
    float dx = std::fabs(iS_x - p.x);
    float dy = std::fabs(iS_y - p.y);
    // The axis stays open until the pointer has moved half a cell, 25 for cells of 50, and then
    // holds until the next press; equal distances choose Y.
    if (dx < iCellSize / 2.0f && dy < iCellSize / 2.0f) return;
    sMoveDir = dx > dy ? "X" : "Y";
  }
  MoveBadge({p.x - 30, p.y + 30});
  if (k != iXOld || r != iYOld) {
    iXOld = k;
    iYOld = r;
    PlayEfx("2button_click");
  }
  float cs = static_cast<float>(iCellSize);
  if (sMoveDir == "X") {
    iMoveX = std::clamp(k + 1, 1, iRow);
    PlaceColumnHighlight(k * cs);
    // A selection is placed by its left edge, so dragging left moves that edge to the pointer's
    // cell: from 3 to 1 it starts at 0 and is 3 cells wide.
    if (iMoveX > iStartX)
      PlaceSelection({(iStartX - 1) * cs, (1 - iStartY) * cs}, {cs * (iMoveX - iStartX + 1), cs});
    else
      PlaceSelection({cs * (iMoveX - 1), (1 - iStartY) * cs}, {cs * (iStartX - iMoveX + 1), cs});
    SetBadgeText(std::abs(iMoveX - iStartX) + 1);
  } else if (sMoveDir == "Y") {
    iMoveY = std::clamp(r + 1, 1, iCol);
    PlaceRowHighlight(-(r * cs));
    if (iMoveY > iStartY)
      PlaceSelection({(iStartX - 1) * cs, (1 - iStartY) * cs}, {cs, cs * (iMoveY - iStartY + 1)});
    else
      PlaceSelection({cs * (iStartX - 1), cs * (1 - iMoveY)}, {cs, cs * (iStartY - iMoveY + 1)});
    SetBadgeText(std::abs(iMoveY - iStartY) + 1);
  }
}

void PlayScreen::CheckMouseUp() {
  if (isFading || (gm && !gm->sPopType.empty()) || bEnd || !bDown) return;
  bDown = false;
  if (iConType == 2) return;
  ShowBadge(false);
  ShowSelection(false);
  ChangeDataUp();
  // Cleared after ChangeDataUp, which reads it; the selection size below is reset late for the
  // same reason.
  crossPress_ = false;
  SetSelectionSize({static_cast<float>(iCellSize), static_cast<float>(iCellSize)});
}

void PlayScreen::CheckMouseExit() {
  if (bDown) SetDefaultDrag();
}

void PlayScreen::SetDefaultDrag() {
  ShowBadge(false);
  ShowSelection(false);
  SetSelectionSize({static_cast<float>(iCellSize), static_cast<float>(iCellSize)});
  bDown = false;
  crossPress_ = false;
}
