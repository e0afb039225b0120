// Touch selection: the axis lock, the cancel margins and the badge.
#include "board_fixture.h"

using namespace boardtest;

namespace {
// One picture cell per row and column, so no line starts complete.
const std::vector<std::string> kTen = {
    "1000000000", "0001000000", "0000001000", "0000000001", "0010000000",
    "0000010000", "0000000010", "0100000000", "0000100000", "0000000100",
};
const PuzzleOptions kNoAutoCross{.autoX = 0};
}  // namespace

TEST_F(BoardTest, PressAndReleaseEditsThePressedCellOnly) {
  Open(kTen, kNoAutoCross);
  // Moving less than half a cell never decides an axis.
  Press(Cell(4, 4));
  Move(Cell(4, 4, {20, -20}));
  EXPECT_EQ(board->sMoveDir, "");
  Release(Cell(4, 4, {20, -20}));
  EXPECT_EQ(Marks()[4], "....#.....");
  EXPECT_EQ(board->iWNum, 1);
  EXPECT_FALSE(board->goSel->activeSelf());
}

TEST_F(BoardTest, DragLocksToTheLargerMovementAndNeverBends) {
  Open(kTen, kNoAutoCross);
  struct Case {
    engine::Vec2 firstMove;  // board units from the pressed cell's centre
    const char* axis;
  } cases[] = {{{30, -10}, "X"}, {{10, -30}, "Y"}, {{30, -30}, "Y"}};
  for (const auto& c : cases) {
    board->ResetGame();
    Press(Cell(5, 5));
    Move(Cell(5, 5, c.firstMove));
    EXPECT_EQ(board->sMoveDir, c.axis);
    // Whatever the finger does next, the run stays on the pressed row or column.
    Move(Cell(8, 8));
    Release(Cell(8, 8));
    auto marks = Marks();
    if (std::string(c.axis) == "X") {
      EXPECT_EQ(marks[5], ".....####.") << c.firstMove.x;
    } else {
      for (int r = 5; r <= 8; ++r) EXPECT_EQ(marks[r][5], '#') << r;
      EXPECT_EQ(marks[5], ".....#....");
    }
  }
}

TEST_F(BoardTest, DragBackwardsSelectsFromTheEndToTheStartAndCountsOnTheBadge) {
  Open(kTen, kNoAutoCross);
  Press(Cell(2, 2));
  Move(Cell(2, 1));
  Move(Cell(2, 0));
  EXPECT_TRUE(board->goSelNum->activeSelf());
  EXPECT_EQ(board->textSelNum->text, "3");
  EXPECT_EQ(board->rtS->size().x, 3.0f * board->iCellSize);
  Move(Cell(2, 2));  // back to the pressed cell: only that cell
  Release(Cell(2, 2));
  EXPECT_EQ(Marks()[2], "..#.......");
}

TEST_F(BoardTest, DragBeyondTheRightEdgeEndsAtTheLastColumn) {
  Open(kTen, kNoAutoCross);
  Press(Cell(0, 7));
  Move(Cell(0, 9));
  Move(Cell(0, 9, {45, 0}));
  Release(Cell(0, 9, {45, 0}));
  EXPECT_EQ(Marks()[0], ".......###");
  // Leaving the hit area altogether cancels.
  Press(Cell(2, 7));
  Move(Cell(2, 9));
  Move(Cell(2, 9, {90, 0}));
  EXPECT_FALSE(board->bDown);
  Release(Cell(2, 9, {90, 0}));
  EXPECT_EQ(Marks()[2], "..........");
}

TEST_F(BoardTest, LeavingTheBoardTooFarCancelsWithoutAChange) {
  Open(kTen, kNoAutoCross);
  float cs = 48;
  struct Case {
    int row, column;
    engine::Vec2 away;  // from the cell's centre
  } cases[] = {
      {0, 0, {-cs / 2 - 51, 0}},  // 51 left of the board
      {0, 3, {0, cs / 2 + 51}},   // 51 above it
      {9, 3, {0, -cs / 2 - 41}},  // 41 below it
  };
  for (const auto& c : cases) {
    Press(Cell(c.row, c.column));
    Move(Cell(c.row, c.column, {c.away.x / 2, c.away.y / 2}));
    Move(Cell(c.row, c.column, c.away));
    EXPECT_FALSE(board->bDown) << c.away.x << "," << c.away.y;
    Release(Cell(c.row, c.column, c.away));
  }
  EXPECT_EQ(board->iWNum, 0);
  EXPECT_TRUE(board->history.aBack.empty());
  // Just inside the margins the drag lives on.
  Press(Cell(0, 0));
  Move(Cell(0, 0, {-cs / 2 - 45, 0}));
  EXPECT_TRUE(board->bDown);
  Release(Cell(0, 0));
  EXPECT_EQ(Marks()[0], "#.........");
}

TEST_F(BoardTest, PressesAreIgnoredWhilePopupFadeOrEnd) {
  Open(kTen, kNoAutoCross);
  gm->sPopType = "Pause";
  Tap(0, 0);
  gm->sPopType = "";
  board->isFading = true;
  Tap(0, 1);
  board->isFading = false;
  board->bEnd = true;
  Tap(0, 2);
  board->bEnd = false;
  EXPECT_EQ(Marks()[0], "..........");
  // A press outside the board does nothing either.
  Press(Cell(0, 0, {-40, 0}));
  EXPECT_FALSE(board->bDown);
}
