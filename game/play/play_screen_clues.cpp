// Clues: computing them, their labels, complete lines and automatic crossing.
#include <algorithm>

#include "game/play/clue_rules.h"
#include "game/play/play_screen.h"

void PlayScreen::JesiNum() {
  aTxt_L.clear();
  aTxt_U.clear();
  for (int r = 0; r < iCol; ++r) {
    auto clue = LineClue(aData2[r]);
    if (clue.empty())
      for (int c = 0; c < iRow; ++c) {
        aD[r][c].iXFrame = 2;
        drawDotX(2, r, c, 0);
      }
    aTxt_L.push_back(std::move(clue));
  }
  for (int c = 0; c < iRow; ++c) {
    std::vector<int> column;
    for (int r = 0; r < iCol; ++r) column.push_back(aData2[r][c]);
    auto clue = LineClue(column);
    if (clue.empty())
      for (int r = 0; r < iCol; ++r) {
        aD[r][c].iXFrame = 2;
        drawDotX(2, r, c, 0);
      }
    aTxt_U.push_back(std::move(clue));
  }
  ResetBlock();
}

void PlayScreen::ResetBlock() {
  aEndX.clear();
  aEndY.clear();
  aXCheck.clear();
  for (int c = 0; c < iRow; ++c) {
    int r = c < iCol ? c : iCol - 1;
    if (iLifeMode == 1)
      ShowPuzzleNum(r, c);
    else
      ShowPuzzleNum2(r, c, 1);
  }
  aXCheck.clear();
}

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
    for (int r = 0; r < iCol; ++r) marks.push_back(aNo[r][iY]);
    auto runs = PlayerRuns(marks);
    const auto& clue = aTxt_U[iY];
    bool complete = runs == clue;
    RefreshLineClue(false, iY, complete, std::vector<bool>(clue.size(), complete), autoCross);
  }
}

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
    bool complete = std::all_of(satisfied.begin(), satisfied.end(), [](bool b) { return b; });
    RefreshLineClue(true, iX, complete, satisfied, autoCross);
  }
  {
    std::vector<int> solution, frames;
    for (int r = 0; r < iCol; ++r) {
      solution.push_back(aData2[r][iY]);
      frames.push_back(aD[r][iY].iFrame);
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
  int& flag = row ? aLe[index] : aUe[index];
  ClueColors colors{textColorOn, textColorOff, textColorTwo};
  std::string text = ClueLabelText(clue, satisfied, colors, row ? " " : "\n");
  if (!complete) {
    if (flag == 1) SetClueBackground(row, index, INI_NUM_BG_COLOR);
    flag = 0;
  } else {
    // A line refreshed again in the same action keeps the flash it just started.
    const engine::Tween& flash = (row ? leftFlash : upFlash)[index];
    if (flag == 0 || !flash.IsPlaying()) SetClueBackground(row, index, INI_NUM_BG_COLOR_END);
    if (flag == 0) {
      StartEndLineEffect(ClueBackground(row, index));
      (row ? aEndX : aEndY).push_back(index);
    }
    flag = 1;
    if (autoCross) {
      if (row)
        SetEndLine_L(index);
      else
        SetEndLine_U(index);
    }
  }
  if (clue.empty()) SetClueBackground(row, index, INI_NUM_BG_COLOR_END);
  SetClueLabel(row, index, text);
}

void PlayScreen::SetEndLine_L(int iN) {
  if (iAutoXMode == 0) return;
  for (int c = 0; c < iRow; ++c) AutoCross(iN, c);
}

void PlayScreen::SetEndLine_U(int iN) {
  if (iAutoXMode == 0) return;
  for (int r = 0; r < iCol; ++r) AutoCross(r, iN);
}

// Crosses one empty cell of a completed line, once per action, into that action's undo record.
void PlayScreen::AutoCross(int row, int column) {
  CellRecord& cell = aD[row][column];
  if (cell.iFrame != 1 || cell.iXFrame != 1) return;
  std::string key = std::to_string(row) + "_" + std::to_string(column);
  if (std::find(aXCheck.begin(), aXCheck.end(), key) != aXCheck.end()) return;
  aXCheck.push_back(key);
  if (!aBack.empty()) aBack.back().aInfo.push_back(EntryOf(row, column));
  cell.iXFrame = 2;
  drawDotX(2, row, column, 0);
  if (!aBack.empty()) aDNow.back().aInfo.push_back(EntryOf(row, column));
}
