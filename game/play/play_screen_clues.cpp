// Clues: computing them, their labels, complete lines and automatic crossing.
#include <algorithm>

#include "game/play/clue_rules.h"
#include "game/play/play_screen.h"

// Computes both clue lists from aData2, so that copy and an aD of iCol by iRow cells must be in
// place first. The crosses on empty lines go straight into aD without an undo entry, so undo
// cannot remove them.
void PlayScreen::JesiNum() {
  BoardClues clues = ClueLists(aData2, iCol, iRow);
  aTxt_L = std::move(clues.rows);
  aTxt_U = std::move(clues.columns);
  // A line without solution cells starts crossed.
  for (int row = 0; row < iCol; ++row)
    if (aTxt_L[row].empty())
      for (int column = 0; column < iRow; ++column) {
        aD[row][column].iXFrame = kCrossed;
        drawDotX(Dot::Cross, row, column, 0);
      }
  for (int column = 0; column < iRow; ++column)
    if (aTxt_U[column].empty())
      for (int row = 0; row < iCol; ++row) {
        aD[row][column].iXFrame = kCrossed;
        drawDotX(Dot::Cross, row, column, 0);
      }
  ResetBlock();
}

void PlayScreen::ResetBlock() {
  aEndX.clear();
  aEndY.clear();
  aXCheck.clear();
  // One cell per column, down the diagonal, reaches every row and column of a square board.
  for (int column = 0; column < iRow; ++column) {
    // Columns beyond the last row reuse that row: with 10 rows and 15 columns, columns 10 to 14
    // all pair with row 9.
    int row = column < iCol ? column : iCol - 1;
    if (iLifeMode == 1)
      ShowPuzzleNum(row, column);
    else
      ShowPuzzleNum2(row, column, 1);
  }
  // Cells crossed during this pass must not count as already handled in the next action.
  aXCheck.clear();
}

// Normal mode's refresh of the row and column through one cell. The run lengths the player made
// are compared with the clue as a whole, so its numbers light up together: for clue 2 1, runs 2 1
// light both and a lone 2 lights neither. Where the runs lie is not compared with the solution. An
// iCheckEnd other than 1 updates the clues without crossing.
void PlayScreen::ShowPuzzleNum2(int iX, int iY, int iCheckEnd) {
  bool autoCross = iCheckEnd == 1 && iAutoXMode == 1;
  {
    auto runs = PlayerRuns(aNo[iX]);
    const auto& clue = aTxt_L[iX];
    bool complete = runs == clue;
    RefreshLineClue(true, iX, complete, std::vector<bool>(clue.size(), complete), autoCross);
  }
  {
    std::vector<int> marks;
    for (int row = 0; row < iCol; ++row) marks.push_back(aNo[row][iY]);
    auto runs = PlayerRuns(marks);
    const auto& clue = aTxt_U[iY];
    bool complete = runs == clue;
    RefreshLineClue(false, iY, complete, std::vector<bool>(clue.size(), complete), autoCross);
  }
}

// Life mode's refresh judges each clue number by itself, from the filled cells within its own
// solution run. For clue 3 2 with counts 3 1, the 3 is satisfied, the 2 is not, and the line stays
// incomplete.
void PlayScreen::ShowPuzzleNum(int iX, int iY) {
  bool autoCross = iAutoXMode == 1;
  auto satisfiedOf = [](const std::vector<int>& clue, const std::vector<int>& counts) {
    std::vector<bool> satisfied;
    for (std::size_t i = 0; i < clue.size(); ++i) satisfied.push_back(i < counts.size() && counts[i] == clue[i]);
    return satisfied;
  };
  {
    std::vector<int> frames;
    for (const CellRecord& cell : aD[iX]) frames.push_back(cell.iFrame);
    auto satisfied = satisfiedOf(aTxt_L[iX], FilledPerRun(aData2[iX], frames));
    // all_of is true for an empty list, so a line without clue numbers counts as complete from the
    // start.
    bool complete = std::all_of(satisfied.begin(), satisfied.end(), [](bool b) { return b; });
    RefreshLineClue(true, iX, complete, satisfied, autoCross);
  }
  {
    std::vector<int> solution, frames;
    for (int row = 0; row < iCol; ++row) {
      solution.push_back(aData2[row][iY]);
      frames.push_back(aD[row][iY].iFrame);
    }
    auto satisfied = satisfiedOf(aTxt_U[iY], FilledPerRun(solution, frames));
    bool complete = std::all_of(satisfied.begin(), satisfied.end(), [](bool b) { return b; });
    RefreshLineClue(false, iY, complete, satisfied, autoCross);
  }
}

// One line's label, background and completion flag. `row` chooses the row (left slot, aLe,
// aEndX) or the column (top slot, aUe, aEndY).
void PlayScreen::RefreshLineClue(bool row, int index, bool complete, const std::vector<bool>& satisfied,
                                 bool autoCross) {
  const auto& clue = row ? aTxt_L[index] : aTxt_U[index];
  // The flag is a reference into aLe or aUe and still holds the state before this refresh, which
  // is how a fresh completion is told from an old one. It must be written only after those tests.
  int& flag = row ? aLe[index] : aUe[index];
  ClueColors colors{textColorOn, textColorOff, textColorTwo};
  std::string text = ClueLabelText(clue, satisfied, colors, row ? kRowClueSpacing : kColumnClueSpacing);
  if (!complete) {
    if (flag == 1) SetClueBackground(row, index, INI_NUM_BG_COLOR);
    flag = 0;
  } else {
    // A line refreshed again in the same action keeps the flash it just started.
    const engine::Tween& flash = (row ? leftFlash : upFlash)[index];
    if (flag == 0 || !flash.IsPlaying()) SetClueBackground(row, index, INI_NUM_BG_COLOR_END);
    // Only the change from 0 to 1 starts a flash and queues a sweep. A line that stays complete is
    // not queued again, while one broken and completed anew is.
    if (flag == 0) {
      StartEndLineEffect(ClueBackground(row, index));
      (row ? aEndX : aEndY).push_back(index);
    }
    flag = 1;
    // This runs for lines that were already complete too, so a cell uncrossed there is crossed
    // again at the next refresh that allows crossing.
    if (autoCross) {
      if (row)
        SetEndLine_L(index);
      else
        SetEndLine_U(index);
    }
  }
  // Comes after the branches above so that a line without clue numbers keeps the clear background
  // in either case.
  if (clue.empty()) SetClueBackground(row, index, INI_NUM_BG_COLOR_END);
  SetClueLabel(row, index, text);
}

void PlayScreen::SetEndLine_L(int iN) {
  if (iAutoXMode != 0) CrossAutomatically(AutoCrossCells(aD, true, iN));
}

void PlayScreen::SetEndLine_U(int iN) {
  if (iAutoXMode != 0) CrossAutomatically(AutoCrossCells(aD, false, iN));
}

// Crosses cells of completed lines, each once per action, into that action's undo record.
void PlayScreen::CrossAutomatically(const std::vector<CellPos>& cells) {
  for (auto [row, column] : cells) {
    std::string key = std::to_string(row) + "_" + std::to_string(column);
    if (std::find(aXCheck.begin(), aXCheck.end(), key) != aXCheck.end()) continue;
    aXCheck.push_back(key);
    CellRecord& cell = aD[row][column];
    // The old state has to be captured before the cross is set. Only iXFrame differs between the
    // two entries; the fill and the mark carry over unchanged.
    UndoEntry before{row, column, cell.iFrame, cell.iXFrame, aNo[row][column]};
    cell.iXFrame = kCrossed;
    UndoEntry after = before;
    after.iXFrame = kCrossed;
    // Joining the action's own record makes one undo take back the fill together with its crosses,
    // so that record must exist before the clues are refreshed.
    history.AppendToLast(before, after);
    drawDotX(Dot::Cross, row, column, 0);
  }
}
