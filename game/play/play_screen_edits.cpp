// Edits of the board's cells, and undo and redo: the rules compute an action, the board commits
// it and records it, then the views and the clues follow.
#include "game/play/board_geometry.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"

// Turns a selection into a change of the board and replays such changes for undo and redo.
// ChangeDataUp takes the cells from SelectedRun, lets ApplyEdit work out the result, then commits,
// draws and refreshes the clues in that order, because the clues read the committed cells and
// their auto crosses join the record just made. Undo and redo skip the rules: BackExeReset writes
// a stored state straight back. SelectedRun derives its extent from selSize_, so a selection of
// 150 by 50 with cells of 50 covers three by one, and cells off the board are dropped.
std::vector<CellPos> PlayScreen::SelectedRun() const {
  int width = static_cast<int>(selSize_.x / iCellSize);
  int height = static_cast<int>(selSize_.y / iCellSize);
  std::vector<CellPos> run;
  for (CellPos at : SelectedCells(width, height, iStartX, iStartY, iMoveX, iMoveY))
    if (at.first >= 0 && at.first < iCol && at.second >= 0 && at.second < iRow) run.push_back(at);
  return run;
}

// Writes the action's cells and counters, and records it when it is undoable.
void PlayScreen::CommitEdit(const Edit& edit) {
  // The counters before the change belong to the undo state; those after it go with the redo
  // state.
  const int r0 = iRcount, w0 = iWNum;
  for (const UndoEntry& e : edit.after) {
    CellRecord& cell = aD[e.iX][e.iY];
    // Must be worked out before the cell is overwritten: filling an empty solution cell gives 1,
    // clearing a filled one -1, refilling 0.
    int filled = cell.iAns == 1 ? (e.iFrame == kFrameFilled) - (cell.iFrame == kFrameFilled) : 0;
    aXRnum[e.iX].iRnum2 += filled;
    aYRnum[e.iY].iRnum2 += filled;
    cell.iFrame = e.iFrame;
    cell.iXFrame = e.iXFrame;
    aNo[e.iX][e.iY] = e.iNo;
  }
  iRcount += edit.filledChange;
  iWNum += edit.wrongChange;
  if (!edit.recorded) return;
  if (playBtns) playBtns->SetUndoInteractable(true);
  bool droppedRedo = history.CommitAction(DataBack(edit.before, r0, w0), DataBack(edit.after, iRcount, iWNum));
  if (droppedRedo && playBtns) playBtns->SetRedoInteractable(false);
}

void PlayScreen::RefreshClues(const Edit& edit, const std::vector<CellPos>& run) {
  aXCheck.clear();
  switch (edit.clues) {
    case ClueRefresh::None:
      break;
    case ClueRefresh::TouchedCells:
      for (const UndoEntry& e : edit.after) ShowPuzzleNum2(e.iX, e.iY, 0);
      break;
    case ClueRefresh::RunCells:
      for (auto [row, column] : run) ShowPuzzleNum2(row, column, 1);
      break;
    case ClueRefresh::FilledCells:
      for (const UndoEntry& e : edit.after) ShowPuzzleNum(e.iX, e.iY);
      break;
  }
  aXCheck.clear();
}

void PlayScreen::ChangeDataUp() {
  if (isFading) return;
  aEndX.clear();
  aEndY.clear();
  std::vector<CellPos> run = SelectedRun();
  if (run.empty()) return;
  // Either cross mode or a cross press selects the cross tool, since || binds tighter than ?:.
  Edit edit = ApplyEdit(aD, aNo, run, bXMode || crossPress_ ? Tool::Cross : Tool::Fill, iLifeMode == 1);
  CommitEdit(edit);
  DrawEdit(edit, fDelayAniGap);
  if (edit.wrongFill) {
    SetLifeNumReduce(iWNum);
    PlayEfx("wrong");
    CheckGameEnd(false);
    return;
  }
  RefreshClues(edit, run);
  if (edit.endCheck)
    CheckGameEnd(false);
  else
    SavePlayingGame();
}

void PlayScreen::Click_Undo() {
  if (isFading || bEnd || !history.CanUndo()) return;
  PlayEfx("basic_button");
  UndoHistory::Step step = history.Undo();
  if (playBtns) {
    playBtns->SetUndoInteractable(step.undoAvailable);
    playBtns->SetRedoInteractable(step.redoAvailable);
  }
  BackExeReset(*step.record);
}

void PlayScreen::Click_Redo() {
  if (isFading || bEnd || !history.CanRedo()) return;
  PlayEfx("basic_button");
  UndoHistory::Step step = history.Redo();
  if (playBtns) {
    playBtns->SetUndoInteractable(step.undoAvailable);
    playBtns->SetRedoInteractable(step.redoAvailable);
  }
  BackExeReset(*step.record);
}

void PlayScreen::BackExeReset(const DataBack& record) {
  // Stored totals, not differences, so they replace the counters whatever they held.
  iRcount = record.iRcount;
  iWNum = record.iWNum;
  for (const UndoEntry& e : record.aInfo) {
    aNo[e.iX][e.iY] = e.iNo;
    aD[e.iX][e.iY].iFrame = e.iFrame;
    aD[e.iX][e.iY].iXFrame = e.iXFrame;
    drawDotX(e.iXFrame == kCrossed ? Dot::Cross : e.iFrame == kFrameEmpty ? Dot::Clear : Dot::Fill, e.iX, e.iY, 0);
  }
  // A second loop, because a clue reads its whole row and column and must not see the record half
  // restored.
  for (const UndoEntry& e : record.aInfo) ShowPuzzleNum2(e.iX, e.iY, 0);
  SavePlayingGame();
}
