// Edits of the board's cells under the rules of the two modes, and undo and redo.
#include "game/play/board_geometry.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"

UndoEntry PlayScreen::EntryOf(int row, int column) const {
  const CellRecord& cell = aD[row][column];
  return {row, column, cell.iFrame, cell.iXFrame, aNo[row][column]};
}

// A correct fill (+1) or its removal (-1) of a solution cell, or of another cell.
void PlayScreen::CountFill(int row, int column, int delta) {
  if (aD[row][column].iAns == 1) {
    iRcount += delta;
    aXRnum[row].iRnum2 += delta;
    aYRnum[column].iRnum2 += delta;
  } else {
    iWNum += delta;
  }
}

void PlayScreen::CommitEdit(std::vector<UndoEntry> before, std::vector<UndoEntry> after, int r0, int w0) {
  if (playBtns) playBtns->SetUndoInteractable(true);
  bool droppedRedo = CommitAction(DataBack(std::move(before), r0, w0), DataBack(std::move(after), iRcount, iWNum));
  if (droppedRedo && playBtns) playBtns->SetRedoInteractable(false);
}

void PlayScreen::ChangeDataUp() {
  if (isFading) return;
  aEndX.clear();
  aEndY.clear();
  const int r0 = iRcount, w0 = iWNum;
  int w = static_cast<int>(selSize_.x / iCellSize);
  int h = static_cast<int>(selSize_.y / iCellSize);
  std::vector<std::pair<int, int>> cells;
  for (auto cell : SelectedCells(w, h, iStartX, iStartY, iMoveX, iMoveY))
    if (cell.first >= 0 && cell.first < iCol && cell.second >= 0 && cell.second < iRow) cells.push_back(cell);
  if (cells.empty()) return;
  const bool single = cells.size() == 1;
  const CellRecord& start = aD[cells.front().first][cells.front().second];
  const bool runRemovesCrosses = start.iFrame == 1 && start.iXFrame == 2;
  const bool runEmpties = start.iFrame == 2 && start.iXFrame == 1;

  if (iLifeMode == 1) {
    if (bXMode) {
      for (auto [r, c] : cells) {
        CellRecord& cell = aD[r][c];
        if (cell.iFrame != 1) continue;
        cell.iXFrame = single ? (cell.iXFrame == 1 ? 2 : 1) : (runRemovesCrosses ? 1 : 2);
        drawDotX(cell.iXFrame, r, c, 0);
      }
      SavePlayingGame();
      return;
    }
    for (auto [r, c] : cells) {
      CellRecord& cell = aD[r][c];
      if (cell.iFrame == 1 && cell.iXFrame == 1 && cell.iAns == 0) {
        cell.iFrame = 3;
        ++iWNum;
        drawDotX(3, r, c, 0);
        SetLifeNumReduce(iWNum);
        PlayEfx("wrong");
        CheckGameEnd(false);
        return;
      }
    }
    float delay = 0;
    aXCheck.clear();
    for (auto [r, c] : cells) {
      CellRecord& cell = aD[r][c];
      if (cell.iFrame != 1 || cell.iXFrame != 1) continue;
      cell.iFrame = 2;
      CountFill(r, c, +1);
      drawDotX(4, r, c, delay);
      ShowPuzzleNum(r, c);
      delay += fDelayAniGap;
    }
    aXCheck.clear();
    CheckGameEnd(false);
    return;
  }

  std::vector<UndoEntry> before, after;
  if (bXMode) {
    if (single) {
      auto [r, c] = cells.front();
      CellRecord& cell = aD[r][c];
      if (cell.iFrame == 1) {
        before.push_back(EntryOf(r, c));
        cell.iXFrame = cell.iXFrame == 1 ? 2 : 1;
        drawDotX(cell.iXFrame, r, c, 0);
        after.push_back(EntryOf(r, c));
        CommitEdit(std::move(before), std::move(after), r0, w0);
        aXCheck.clear();
        ShowPuzzleNum2(r, c, 0);
        aXCheck.clear();
      }
    } else {
      for (auto [r, c] : cells) {
        CellRecord& cell = aD[r][c];
        if (cell.iFrame == 2) continue;
        before.push_back(EntryOf(r, c));
        cell.iXFrame = runRemovesCrosses ? 1 : 2;
        drawDotX(cell.iXFrame, r, c, 0);
        after.push_back(EntryOf(r, c));
      }
      if (!before.empty()) CommitEdit(std::move(before), std::move(after), r0, w0);
    }
    SavePlayingGame();
    return;
  }

  bool changed = false;
  if (single) {
    auto [r, c] = cells.front();
    CellRecord& cell = aD[r][c];
    before.push_back(EntryOf(r, c));
    if (cell.iFrame != 1) {
      aNo[r][c] = 0;
      cell.iFrame = 1;
      cell.iXFrame = 1;
      drawDotX(1, r, c, 0);
      CountFill(r, c, -1);
      changed = true;
    } else if (cell.iXFrame == 1) {
      CountFill(r, c, +1);
      aNo[r][c] = 1;
      cell.iFrame = 2;
      cell.iXFrame = 1;
      drawDotX(4, r, c, 0);
      changed = true;
    }
    after.push_back(EntryOf(r, c));
  } else {
    float delay = 0;
    for (auto [r, c] : cells) {
      CellRecord& cell = aD[r][c];
      if (cell.iXFrame != 1) continue;
      before.push_back(EntryOf(r, c));
      if (runEmpties) {
        if (cell.iFrame == 2) {
          CountFill(r, c, -1);
          changed = true;
        }
        aNo[r][c] = 0;
        cell.iFrame = 1;
        cell.iXFrame = 1;
        drawDotX(1, r, c, 0);
      } else if (cell.iFrame == 1) {
        CountFill(r, c, +1);
        changed = true;
        aNo[r][c] = 1;
        cell.iFrame = 2;
        drawDotX(4, r, c, delay);
        delay += fDelayAniGap;
      }
      after.push_back(EntryOf(r, c));
    }
  }
  if (changed) {
    CommitEdit(std::move(before), std::move(after), r0, w0);
    aXCheck.clear();
    for (auto [r, c] : cells) ShowPuzzleNum2(r, c, 1);
    aXCheck.clear();
  }
  CheckGameEnd(false);
}

void PlayScreen::Click_Undo() {
  if (isFading || bEnd || !CanUndo()) return;
  PlayEfx("basic_button");
  Step step = StepBack();
  if (playBtns) {
    playBtns->SetUndoInteractable(step.undoAvailable);
    playBtns->SetRedoInteractable(step.redoAvailable);
  }
  BackExeReset(false);
}

void PlayScreen::Click_Redo() {
  if (isFading || bEnd || !CanRedo()) return;
  PlayEfx("basic_button");
  Step step = StepForward();
  if (playBtns) {
    playBtns->SetUndoInteractable(step.undoAvailable);
    playBtns->SetRedoInteractable(step.redoAvailable);
  }
  BackExeReset(true);
  FinishRedo();
}

void PlayScreen::BackExeReset(bool bNow) {
  const auto& records = bNow ? aDNow : aBack;
  if (iBackNum < 0 || iBackNum >= static_cast<int>(records.size())) return;
  const DataBack& record = records[iBackNum];
  iRcount = record.iRcount;
  iWNum = record.iWNum;
  for (const UndoEntry& e : record.aInfo) {
    aNo[e.iX][e.iY] = e.iNo;
    aD[e.iX][e.iY].iFrame = e.iFrame;
    aD[e.iX][e.iY].iXFrame = e.iXFrame;
    drawDotX(e.iXFrame == 2 ? 2 : e.iFrame == 1 ? 1 : 4, e.iX, e.iY, 0);
  }
  for (const UndoEntry& e : record.aInfo) ShowPuzzleNum2(e.iX, e.iY, 0);
  SavePlayingGame();
}
