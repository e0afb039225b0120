#include <gtest/gtest.h>

#include "game/play/board_geometry.h"
#include "game/play/clue_rules.h"
#include "game/play/hint_rules.h"
#include "game/play/keypad_role.h"
#include "game/play/sweep_order.h"

using Cells = std::vector<std::pair<int, int>>;

TEST(ClueRules, RunsOfALine) {
  struct Case {
    std::vector<int> line;
    std::vector<int> clue;
  } cases[] = {
      {{1, 1, 0, 1, 1, 1, 0, 0, 1, 0}, {2, 3, 1}},
      {{0, 0, 0, 0, 0}, {}},
      {{1, 1, 1, 1, 1}, {5}},
      {{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {12}},
  };
  for (const auto& c : cases) EXPECT_EQ(LineClue(c.line), c.clue);
}

TEST(ClueRules, PlayerRunsCompareLengthsOnly) {
  // Right runs at the wrong places still read as the clue of 1 1 0 1 0.
  EXPECT_EQ(PlayerRuns({0, 1, 1, 0, 1}), LineClue({1, 1, 0, 1, 0}));
  EXPECT_EQ(PlayerRuns({0, 0, 0}), std::vector<int>{});
  EXPECT_EQ(PlayerRuns({1, 0, 0, 1, 1, 1}), (std::vector<int>{1, 3}));
}

TEST(ClueRules, FilledPerRunCountsEachSolutionRun) {
  // Clue 3 1: only the single cell of the 1 is filled.
  EXPECT_EQ(FilledPerRun({1, 1, 1, 0, 1}, {1, 2, 1, 1, 2}), (std::vector<int>{1, 1}));
  EXPECT_EQ(FilledPerRun({0, 0}, {2, 2}), std::vector<int>{});
}

TEST(ClueRules, LabelText) {
  ClueColors colors{"#FFFFFF", "#797979", "#FFF504"};
  EXPECT_EQ(ClueLabelText({2, 3, 1}, {}, colors, " "),
            "<color=#FFFFFF>2</color> <color=#FFFFFF>3</color> <color=#FFFFFF>1</color>");
  EXPECT_EQ(ClueLabelText({12, 1}, {false, true}, colors, "\n"), "<color=#FFF504>12</color>\n<color=#797979>1</color>");
  EXPECT_EQ(ClueLabelText({12}, {true}, colors, " "), "<color=#797979>12</color>");
  EXPECT_EQ(ClueLabelText({}, {}, colors, " "), "<color=#797979>0</color>");
  // Beside a row a two-digit number gets a wider gap.
  EXPECT_EQ(ClueLabelText({11, 3, 1}, {}, colors, ClueSpacing(" ", "  ")),
            "<color=#FFF504>11</color>  <color=#FFFFFF>3</color> <color=#FFFFFF>1</color>");
}

TEST(BoardGeometry, SizeTableByWidth) {
  EXPECT_EQ(BoardSizeFor(5)->iCellSize, 96);
  EXPECT_EQ(BoardSizeFor(5)->iOnceHintNum, 2);
  EXPECT_EQ(BoardSizeFor(15)->iLifeNum, 4);
  auto twenty = *BoardSizeFor(20);
  EXPECT_EQ(twenty.iCellSize * 20, 480);
  EXPECT_EQ(twenty.iLifeNum, 6);
  EXPECT_EQ(twenty.clueMaxFontSize, 29);
  EXPECT_FALSE(BoardSizeFor(12).has_value());
}

TEST(BoardGeometry, SelectedCellsRunFromStartTowardsEnd) {
  EXPECT_EQ(SelectedCells(1, 1, 3, 2, 3, 2), (Cells{{1, 2}}));
  EXPECT_EQ(SelectedCells(3, 1, 3, 2, 1, 2), (Cells{{1, 2}, {1, 1}, {1, 0}}));
  EXPECT_EQ(SelectedCells(2, 1, 4, 1, 5, 1), (Cells{{0, 3}, {0, 4}}));
  EXPECT_EQ(SelectedCells(1, 3, 2, 4, 2, 2), (Cells{{3, 1}, {2, 1}, {1, 1}}));
  EXPECT_EQ(SelectedCells(0, 0, 1, 1, 1, 1), Cells{});
}

TEST(BoardGeometry, EveryFifthGridLineIsHeavy) {
  for (int i : {0, 5, 10, 15, 20}) {
    EXPECT_TRUE(GridLineFor(i, 20).shown);
    EXPECT_FLOAT_EQ(GridLineFor(i, 20).thickness, 1.4f);
    EXPECT_FLOAT_EQ(GridLineFor(i, 20).alpha, 150.0f / 255.0f);
  }
  EXPECT_FLOAT_EQ(GridLineFor(3, 20).alpha, 60.0f / 255.0f);
  EXPECT_TRUE(GridLineFor(5, 5).shown);
  EXPECT_FALSE(GridLineFor(6, 5).shown);
}

TEST(BoardGeometry, CursorWraps) {
  EXPECT_EQ(WrapCursor(1, -1, 10), 10);
  EXPECT_EQ(WrapCursor(10, 1, 10), 1);
  EXPECT_EQ(WrapCursor(4, 1, 10), 5);
  EXPECT_EQ(WrapCursor(4, 0, 10), 4);
}

TEST(HintRules, PicksWithoutRepetitionOrTakesAll) {
  Cells candidates{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  // Always the last remaining candidate.
  auto last = [](int remaining) { return remaining - 1; };
  EXPECT_EQ(PickHintCells(candidates, 2, last), (Cells{{1, 1}, {1, 0}}));
  auto first = [](int) { return 0; };
  EXPECT_EQ(PickHintCells(candidates, 3, first), (Cells{{0, 0}, {0, 1}, {1, 0}}));
  // Two left with six per hint: exactly those two, in order, without drawing.
  auto never = [](int) -> int {
    ADD_FAILURE() << "no draw expected";
    return 0;
  };
  EXPECT_EQ(PickHintCells({{2, 3}, {4, 4}}, 6, never), (Cells{{2, 3}, {4, 4}}));
}

TEST(SweepOrder, OutwardsFromTheOrigin) {
  // From the first of 10 dots: the origin, then one dot a step, 10 steps (plus the fade-out
  // that makes 0.22 s).
  auto fromFirst = SweepSteps(10, 1);
  ASSERT_EQ(fromFirst.size(), 10u);
  EXPECT_EQ(fromFirst[1], std::vector<int>{1});
  // From the middle of 5: pairs at the same distance.
  EXPECT_EQ(SweepSteps(5, 3), (std::vector<std::vector<int>>{{2}, {3, 1}, {4, 0}}));
  // The longer side on the left is walked by the left index.
  EXPECT_EQ(SweepSteps(5, 5), (std::vector<std::vector<int>>{{4}, {3}, {2}, {1}, {0}}));
  EXPECT_EQ(SweepSteps(5, 4), (std::vector<std::vector<int>>{{3}, {2, 4}, {1}, {0}}));
}

TEST(KeypadRole, PartAfterFirstUnderscore) {
  EXPECT_EQ(KeyRoleFromName("Key_R"), "R");
  EXPECT_EQ(KeyRoleFromName("Btn_V_On"), "V");
  EXPECT_EQ(KeyRoleFromName("Key"), "");
}
