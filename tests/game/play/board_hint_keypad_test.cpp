// Hints and the keypad cursor.
#include "board_fixture.h"
#include "engine/tween/tween.h"
#include "game/play/key_pad_event.h"

using namespace boardtest;

TEST_F(BoardTest, HintsRevealUncrossedPictureCellsAndCanBeUndone) {
  Open(kFive, {.autoX = 0});
  UseCross();
  Tap(0, 0);  // a crossed picture cell is never revealed
  engine::Random::Seed(42);
  TapAt("PlayBtns/BtnHint");
  auto first = Marks();
  int revealed = 0;
  for (const auto& row : first) revealed += static_cast<int>(std::count(row.begin(), row.end(), '#'));
  EXPECT_EQ(revealed, 2);
  EXPECT_EQ(first[0][0], 'x');
  EXPECT_EQ(board->iRcount, 2);
  EXPECT_EQ(board->tHintNum->text, "2");
  // The same seed reveals the same cells.
  board->ResetGame();
  UseCross();
  Tap(0, 0);
  engine::Random::Seed(42);
  TapAt("PlayBtns/BtnHint");
  EXPECT_EQ(Marks(), first);
  // Undo takes the fills away but not the spent hint.
  TapAt("PlayBtns/BtnUndo");
  EXPECT_EQ(board->iRcount, 0);
  EXPECT_EQ(board->iRemainHint, 2);
}

TEST_F(BoardTest, TheLastHintGreysTheButtonAndAHintCanSolve) {
  Open({"11000", "10000", "00000", "00000", "00000"}, {.autoX = 0});
  Tap(0, 0);
  TapAt("PlayBtns/BtnHint");  // two cells left, two per hint: both, and solved
  EXPECT_EQ(board->iRcount, 3);
  EXPECT_TRUE(board->bEnd);
  Wait(2.5f);  // the clear sequence runs out

  Open({"11111", "11111", "11111", "11111", "11111"}, {.autoX = 0});
  for (int i = 0; i < 3; ++i) TapAt("PlayBtns/BtnHint");
  EXPECT_EQ(board->iRemainHint, 0);
  EXPECT_FALSE(Interactable("PlayBtns/BtnHint"));
  EXPECT_FLOAT_EQ(board->playBtns->cgBtnHint->alpha, 0.2f);
  board->Clicked_Hint();
  EXPECT_EQ(board->iRcount, 6);
}

TEST_F(BoardTest, ArrowKeysMoveTheCursorWithWrappingAndRepeat) {
  Open(kFive, {.autoX = 0});
  auto* right = Object("PlayBtns/Pad/Key_R")->GetComponent<KeyPadEvent>();
  auto* up = Object("PlayBtns/Pad/Key_U")->GetComponent<KeyPadEvent>();
  up->Press();
  up->Release();
  EXPECT_EQ(board->iConType, 2);
  EXPECT_TRUE(board->goSel->activeSelf());
  EXPECT_EQ(board->iMoveY, 5);  // row 1 wraps to the last row

  // Held: one step at once, another at 0.2 s, then one every 0.15 s, wrapping 5 -> 1.
  right->Press();
  EXPECT_EQ(board->iMoveX, 2);
  Wait(0.2f);
  EXPECT_EQ(board->iMoveX, 3);
  Wait(0.15f);
  EXPECT_EQ(board->iMoveX, 4);
  Wait(0.3f);
  EXPECT_EQ(board->iMoveX, 1);
  right->Release();
  Wait(0.5f);
  EXPECT_EQ(board->iMoveX, 1);
  EXPECT_EQ(board->rtS->anchoredPosition, (engine::Vec2{0, -4 * 96.0f}));

  // A touch on the board hides the cursor again.
  Press(Cell(0, 0));
  EXPECT_EQ(board->iConType, 1);
  Release(Cell(0, 0));
}

TEST_F(BoardTest, HoldingFillWhileMovingPaintsEachNewCell) {
  Open(kFive, {.autoX = 0});
  auto key = [this](const char* name) {
    return Object(std::string("PlayBtns/Pad/") + name)->GetComponent<KeyPadEvent>();
  };
  key("Key_D")->Press();
  key("Key_D")->Release();  // cursor at row 2, column 1
  key("Key_V")->Press();    // fills the cursor cell at once
  EXPECT_EQ(Marks()[1][0], '#');
  key("Key_D")->Press();
  key("Key_D")->Release();
  key("Key_D")->Press();
  key("Key_D")->Release();
  key("Key_V")->Release();
  key("Key_D")->Press();
  key("Key_D")->Release();
  auto marks = Marks();
  EXPECT_EQ(std::string() + marks[1][0] + marks[2][0] + marks[3][0] + marks[4][0], "###.");
  EXPECT_EQ(board->history.aBack.size(), 3u);  // each cell its own action
  // On a filled cell the fill key empties it (normal mode).
  key("Key_U")->Press();
  key("Key_U")->Release();
  key("Key_U")->Press();
  key("Key_U")->Release();
  key("Key_V")->Press();
  key("Key_V")->Release();
  EXPECT_EQ(Marks()[2][0], '.');
  // Keys do nothing under a popup, but still animate.
  gm->sPopType = "Pause";
  key("Key_D")->Press();
  EXPECT_EQ(board->iMoveY, 3);
  EXPECT_TRUE(engine::tween::IsTweening(key("Key_D")->rtCont));
  gm->sPopType = "";
}

TEST_F(BoardTest, KeyboardKeysDriveTheKeypad) {
  Open(kFive, {.autoX = 0});
  input().KeyDown(engine::KeyCode::RightArrow);
  world.Step(kFrame);
  input().KeyUp(engine::KeyCode::RightArrow);
  world.Step(kFrame);
  EXPECT_EQ(board->iMoveX, 2);
  EXPECT_EQ(board->iConType, 2);
  input().KeyDown(engine::KeyCode::Fill);
  input().KeyUp(engine::KeyCode::Fill);
  world.Step(kFrame);
  EXPECT_EQ(Marks()[0], ".#...");
  Wait(0.5f);
  EXPECT_EQ(board->iMoveX, 2);  // released: no repeat
}
