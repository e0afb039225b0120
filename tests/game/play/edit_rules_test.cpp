/*
 * Checks the edit rules on a one-row board written as text, without a scene. MakeRow turns a
 * solution and a state into grids, Cells builds the run, and ApplyEdit or HintEdit answers with an
 * Edit. After replays that Edit's entries onto a copy of the row and turns it back into text, so
 * the tests compare pictures. The counters, the clue refresh and the recording flag are checked on
 * the Edit itself. The last test leaves rows behind and uses a small grid, because automatic
 * crosses also work on columns.
 */
#include "game/play/edit_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of cells written as text: '.' empty, '#' filled, 'x' crossed, '!' error mark; the
// solution as '1' and '0'. Normal-mode marks follow the fills.
struct Row {
  CellGrid cells;
  MarkGrid marks;
};

Row MakeRow(const std::string& solution, const std::string& state) {
  // The nested braces give each grid one empty row, which must exist because the loop appends to
  // index 0.
  Row row{{{}}, {{}}};
  for (std::size_t i = 0; i < state.size(); ++i) {
    CellRecord cell;
    cell.iAns = solution[i] == '1';
    cell.iFrame = state[i] == '#' ? kFrameFilled : state[i] == '!' ? kFrameError : kFrameEmpty;
    cell.iXFrame = state[i] == 'x' ? kCrossed : kNotCrossed;
    row.cells[0].push_back(cell);
    // An error mark leaves this at 0, just like an empty or crossed cell; only a fill sets it.
    row.marks[0].push_back(state[i] == '#');
  }
  return row;
}

// The row after committing the edit's entries.
std::string After(Row row, const Edit& edit) {
  for (const UndoEntry& e : edit.after) {
    row.cells[e.iX][e.iY].iFrame = e.iFrame;
    row.cells[e.iX][e.iY].iXFrame = e.iXFrame;
  }
  std::string text;
  for (const CellRecord& cell : row.cells[0])
    text += cell.iXFrame == kCrossed ? 'x' : cell.iFrame == kFrameFilled ? '#' : cell.iFrame == kFrameError ? '!' : '.';
  return text;
}

// Both ends are included and the order runs from the first to the last: 3 to 0 gives columns 3, 2,
// 1, 0. The order matters because the first cell decides whether a run fills or empties.
std::vector<CellPos> Cells(int from, int to) {
  std::vector<CellPos> run;
  // The end is tested after the cell is added and before the step, so equal ends give exactly one
  // cell.
  for (int c = from;; c += from <= to ? 1 : -1) {
    run.emplace_back(0, c);
    if (c == to) break;
  }
  return run;
}

}  // namespace

TEST(EditRules, ToolsUnderBothModes) {
  struct Case {
    const char* what;
    std::string solution, state;
    int from, to;
    Tool tool;
    bool life;
    std::string expected;
    bool recorded;
    // These are changes, not totals. Filling ".#x.." under solution "11100" adds columns 0, 3 and
    // 4: one in the picture, two outside it, hence 1 and 2.
    int filled, wrong;
  } cases[] = {
      {"fill one empty cell", "10", "..", 0, 0, Tool::Fill, false, "#.", true, 1, 0},
      {"fill one cell outside the picture", "10", "..", 1, 1, Tool::Fill, false, ".#", true, 0, 1},
      {"fill on a filled cell empties it", "10", "##", 0, 0, Tool::Fill, false, ".#", true, -1, 0},
      {"fill on a crossed cell does nothing", "10", "x.", 0, 0, Tool::Fill, false, "x.", false, 0, 0},
      {"run from a filled cell empties the uncrossed", "11111", "#.#x#", 0, 4, Tool::Fill, false, "...x.", true, -3, 0},
      {"run from an empty cell fills the empty", "11100", ".#x..", 0, 4, Tool::Fill, false, "##x##", true, 1, 2},
      {"run from its right end decides by that end", "11111", "...##", 4, 0, Tool::Fill, false, ".....", true, -2, 0},
      {"run that changes nothing is not recorded", "11", "x#", 0, 1, Tool::Fill, false, "x#", false, 0, 0},
      {"cross toggles one empty cell", "10", "..", 1, 1, Tool::Cross, false, ".x", true, 0, 0},
      {"cross on a filled cell does nothing", "10", "#.", 0, 0, Tool::Cross, false, "#.", false, 0, 0},
      {"cross run from a crossed cell removes", "1111", "x.x#", 0, 3, Tool::Cross, false, "...#", true, 0, 0},
      {"cross run from an empty cell crosses", "1111", ".x#.", 0, 3, Tool::Cross, false, "xx#x", true, 0, 0},
      {"cross run over filled cells only", "11", "##", 0, 1, Tool::Cross, false, "##", false, 0, 0},
      {"life: a wrong cell marks only itself", "11011", ".....", 0, 4, Tool::Fill, true, "..!..", false, 0, 1},
      {"life: a right run fills empty uncrossed", "11111", ".#x..", 0, 4, Tool::Fill, true, "##x##", false, 3, 0},
      {"life: a filled cell stays", "1", "#", 0, 0, Tool::Fill, true, "#", false, 0, 0},
      {"life: crosses skip filled and marked", "101", "#!.", 0, 2, Tool::Cross, true, "#!x", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Row row = MakeRow(c.solution, c.state);
    Edit edit = ApplyEdit(row.cells, row.marks, Cells(c.from, c.to), c.tool, c.life);
    EXPECT_EQ(After(row, edit), c.expected);
    EXPECT_EQ(edit.recorded, c.recorded);
    EXPECT_EQ(edit.filledChange, c.filled);
    EXPECT_EQ(edit.wrongChange, c.wrong);
  }
}

TEST(EditRules, WhatFollowsAnAction) {
  Row row = MakeRow("11011", ".....");
  // Column 2 is the only one outside the picture. In life mode it stops the whole run, so columns
  // 0 and 1 get no entry although they come earlier and are right.
  Edit wrong = ApplyEdit(row.cells, row.marks, Cells(0, 4), Tool::Fill, true);
  EXPECT_TRUE(wrong.wrongFill);
  EXPECT_TRUE(wrong.endCheck);
  ASSERT_EQ(wrong.after.size(), 1u);
  EXPECT_EQ(wrong.after[0].iY, 2);

  // The same tool and mode over right cells only: the refresh is now limited to the cells that
  // were filled.
  Edit fill = ApplyEdit(row.cells, row.marks, Cells(0, 1), Tool::Fill, true);
  EXPECT_EQ(fill.clues, ClueRefresh::FilledCells);
  EXPECT_FALSE(fill.wrongFill);

  Edit cross = ApplyEdit(row.cells, row.marks, Cells(0, 0), Tool::Cross, false);
  EXPECT_EQ(cross.clues, ClueRefresh::TouchedCells);
  EXPECT_FALSE(cross.endCheck);
  // A cross run asks for no clue refresh, unlike the single cross above, while a normal-mode fill
  // run asks for one over its whole run.
  EXPECT_EQ(ApplyEdit(row.cells, row.marks, Cells(0, 2), Tool::Cross, false).clues, ClueRefresh::None);
  EXPECT_EQ(ApplyEdit(row.cells, row.marks, Cells(0, 2), Tool::Fill, false).clues, ClueRefresh::RunCells);
}

TEST(EditRules, RecordsTheVisitedCellsInRunOrderWithTheirMarks) {
  Row row = MakeRow("1111", "x#..");
  Edit edit = ApplyEdit(row.cells, row.marks, Cells(3, 0), Tool::Fill, false);
  // The crossed cell is skipped; the filled one is recorded unchanged.
  ASSERT_EQ(edit.before.size(), 3u);
  // The run goes from column 3 down to 0, so the entries are for columns 3, 2 and 1, and index 2
  // is the cell that was already filled.
  EXPECT_EQ(edit.before[0].iY, 3);
  EXPECT_EQ(edit.before[2].iY, 1);
  EXPECT_EQ(edit.before[0].iNo, 0);
  EXPECT_EQ(edit.after[0].iNo, 1);
  EXPECT_EQ(edit.after[2].iNo, 1);
}

TEST(EditRules, HintFillsAndIsUndoableInNormalModeOnly) {
  Row row = MakeRow("111", "...");
  // The hint names columns 0 and 2 directly, so the empty cell between them must stay empty.
  Edit normal = HintEdit(row.cells, row.marks, {{0, 0}, {0, 2}}, false);
  EXPECT_EQ(After(row, normal), "#.#");
  EXPECT_TRUE(normal.recorded);
  EXPECT_EQ(normal.filledChange, 2);
  EXPECT_EQ(normal.after[1].iNo, 1);
  EXPECT_FALSE(HintEdit(row.cells, row.marks, {{0, 1}}, true).recorded);
}

TEST(EditRules, AutoCrossTakesTheEmptyUncrossedCellsOfALine) {
  CellGrid cells(3, std::vector<CellRecord>(3));
  cells[0][1].iFrame = kFrameFilled;
  cells[0][2].iXFrame = kCrossed;
  cells[2][1].iFrame = kFrameError;
  // True selects row 0, where column 1 is filled and column 2 already crossed. False selects
  // column 1, where the fill above and the error mark below leave only the middle cell.
  EXPECT_EQ(AutoCrossCells(cells, true, 0), (std::vector<CellPos>{{0, 0}}));
  EXPECT_EQ(AutoCrossCells(cells, false, 1), (std::vector<CellPos>{{1, 1}}));
}
