// Edits under the two modes, automatic crossing and the undo history on the board.
#include "board_fixture.h"

using namespace boardtest;

namespace {
const PuzzleOptions kNormal{.autoX = 0};
}  // namespace

TEST_F(BoardTest, NormalModeFillRules) {
  Open(kFive, kNormal);
  Tap(0, 0);
  Tap(0, 2);  // a wrong fill is allowed
  EXPECT_EQ(Marks()[0], "#.#..");
  EXPECT_EQ(board->iRcount, 1);
  EXPECT_EQ(board->iWNum, 1);
  Tap(0, 2);  // filling a filled cell empties it
  EXPECT_EQ(Marks()[0], "#....");
  EXPECT_EQ(board->iWNum, 0);

  // A cross on row 0 column 3, then a fill run from an empty cell: the crossed cell stays,
  // the filled one is left alone, the others fill.
  UseCross();
  Tap(0, 3);
  UseFill();
  Drag(0, 1, 0, 4);
  EXPECT_EQ(Marks()[0], "###x#");
  // A fill run starting on a filled cell empties the uncrossed cells of the run.
  Drag(0, 4, 0, 0);
  EXPECT_EQ(Marks()[0], "...x.");
  EXPECT_EQ(board->iRcount, 0);
  EXPECT_EQ(board->iWNum, 0);
}

TEST_F(BoardTest, NormalModeCrossRules) {
  Open(kFive, kNormal);
  Tap(1, 1);
  UseCross();
  Drag(1, 0, 1, 4);  // crosses every empty cell; the filled one stays
  EXPECT_EQ(Marks()[1], "x#xxx");
  Drag(1, 2, 1, 4);  // starting on a crossed empty cell removes the crosses
  EXPECT_EQ(Marks()[1], "x#...");
  Tap(1, 1);  // a cross on a filled cell does nothing and records nothing
  EXPECT_EQ(Marks()[1], "x#...");
  EXPECT_EQ(board->history.aBack.size(), 3u);
}

TEST_F(BoardTest, LifeModeRefusesAWrongFillAndCostsALife) {
  Open(kFive, {.lifeMode = 1});
  ASSERT_EQ(board->iRemainLife, 3);
  Drag(0, 0, 0, 4);  // the third cell of the run is wrong: nothing is filled
  EXPECT_EQ(Marks()[0], "..!..");
  EXPECT_EQ(board->iRemainLife, 2);
  EXPECT_EQ(Hearts(), "##o") << "a lost life leaves an empty heart";
  // Correct fills cannot be removed; crosses do not touch filled cells.
  Tap(2, 0);
  Tap(2, 0);
  UseCross();
  Tap(2, 0);
  EXPECT_EQ(Marks()[2][0], '#');
  EXPECT_EQ(board->iRcount, 1);
  EXPECT_TRUE(board->history.aBack.empty());
  EXPECT_FALSE(board->gameObject()->Find("PlayBtns/BtnUndo")->activeSelf());
  EXPECT_FALSE(Saved().empty());

  // Two more wrong fills: the puzzle is lost, its save removed, the fail screen up.
  UseFill();
  Tap(4, 0);
  Tap(4, 2);
  EXPECT_EQ(board->iRemainLife, 0);
  EXPECT_TRUE(board->bEnd);
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Fail);
  Wait(1.1f);
  EXPECT_FALSE(board->gameObject()->activeSelf());
}

TEST_F(BoardTest, AutomaticCrossesJoinTheActionsUndoRecordOnce) {
  // Filling (0, 0) completes both row 0 and column 0, which share the empty cells' corner.
  Open({"10000", "00110", "01101", "00111", "01011"});
  Tap(0, 0);
  EXPECT_EQ(Marks()[0], "#xxxx");
  for (int r = 1; r < 5; ++r) EXPECT_EQ(Marks()[r][0], 'x') << r;
  ASSERT_EQ(board->history.aBack.size(), 1u);
  EXPECT_EQ(board->history.aBack[0].aInfo.size(), 1u + 4 + 4);
  EXPECT_EQ(board->history.aDNow[0].aInfo.size(), 1u + 4 + 4);
  EXPECT_EQ(board->aEndX, std::vector<int>{0});
  EXPECT_EQ(board->aEndY, std::vector<int>{0});

  TapAt("PlayBtns/BtnUndo");
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_EQ(Marks()[1][0], '.');
  EXPECT_EQ(board->aLe[0], 0);
  TapAt("PlayBtns/BtnRedo");
  EXPECT_EQ(Marks()[0], "#xxxx");
  EXPECT_EQ(Marks()[4][0], 'x');
  EXPECT_EQ(board->iRcount, 1);
}

TEST_F(BoardTest, UndoAndRedoButtonsFollowTheHistory) {
  Open(kFive, kNormal);
  EXPECT_FALSE(Interactable("PlayBtns/BtnUndo"));
  EXPECT_FALSE(Interactable("PlayBtns/BtnRedo"));
  Tap(0, 0);
  Tap(0, 1);
  Tap(0, 2);  // wrong
  EXPECT_TRUE(Interactable("PlayBtns/BtnUndo"));
  TapAt("PlayBtns/BtnUndo");
  TapAt("PlayBtns/BtnUndo");
  EXPECT_EQ(Marks()[0], "#....");
  EXPECT_EQ(board->iRcount, 1);
  EXPECT_EQ(board->iWNum, 0);
  EXPECT_TRUE(Interactable("PlayBtns/BtnRedo"));
  // A new action drops the two undone ones.
  Tap(4, 1);
  EXPECT_FALSE(Interactable("PlayBtns/BtnRedo"));
  EXPECT_EQ(board->history.aBack.size(), 2u);
  TapAt("PlayBtns/BtnRedo");
  EXPECT_EQ(Marks()[0], "#....");
  // Undo to the start: the button turns off, and one more undo (a key, a stale press) does
  // nothing.
  TapAt("PlayBtns/BtnUndo");
  TapAt("PlayBtns/BtnUndo");
  EXPECT_FALSE(Interactable("PlayBtns/BtnUndo"));
  board->Click_Undo();
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_EQ(board->iRcount, 0);
  TapAt("PlayBtns/BtnRedo");
  TapAt("PlayBtns/BtnRedo");
  EXPECT_FALSE(Interactable("PlayBtns/BtnRedo"));
  board->Click_Redo();
  EXPECT_EQ(board->history.iBackNum, 2);
  EXPECT_EQ(Marks()[4], ".#...");
}

TEST_F(BoardTest, FiftyOneActionsKeepTheLastFifty) {
  Open(kFive, kNormal);
  for (int i = 0; i < 51; ++i) Tap(3, 2);  // fill, empty, fill, ... (wrong cell)
  EXPECT_EQ(board->history.aBack.size(), 50u);
  EXPECT_EQ(Marks()[3][2], '#');
  for (int i = 0; i < 50; ++i) TapAt("PlayBtns/BtnUndo");
  EXPECT_FALSE(Interactable("PlayBtns/BtnUndo"));
  // The first action is forgotten: undoing all that is kept leaves the first fill.
  EXPECT_EQ(Marks()[3][2], '#');
  EXPECT_EQ(board->iWNum, 1);
}
