// The board with a mouse and a keyboard: the other buttons cross, the board's controls have
// keys, and no press outlives a popup or an interruption.
#include "board_fixture.h"
#include "game/play/key_pad_event.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"

using namespace boardtest;

namespace {
const std::vector<std::string> kTen = {
    "1000000000", "0001000000", "0000001000", "0000000001", "0010000000",
    "0000010000", "0000000010", "0100000000", "0000100000", "0000000100",
};
}  // namespace

class BoardDesktopTest : public BoardTest {
 protected:
  void Key(engine::KeyCode key, bool down) {
    down ? input().KeyDown(key) : input().KeyUp(key);
    world.Step(kFrame);
  }
  void Stroke(engine::KeyCode key) {
    Key(key, true);
    Key(key, false);
  }
  void PressWith(engine::Vec2 p, engine::PointerButton button) {
    input().PointerDown(p, button);
    world.Step(kFrame);
  }
};

TEST_F(BoardDesktopTest, OtherButtonsCrossRunsThatOneUndoRemoves) {
  Open(kTen, {.autoX = 0});
  for (auto button : {engine::PointerButton::Right, engine::PointerButton::Middle}) {
    board->ResetGame();
    PressWith(Cell(2, 2), button);
    Release(Cell(2, 2));
    EXPECT_EQ(Marks()[2], "..x.......");
    // A drag locks to its axis and counts on the badge as a left drag does.
    PressWith(Cell(4, 1), button);
    Move(Cell(4, 2));
    Move(Cell(4, 4));
    EXPECT_EQ(board->textSelNum->text, "4");
    Release(Cell(4, 4));
    EXPECT_EQ(Marks()[4], ".xxxx.....");
    EXPECT_EQ(board->history.aBack.size(), 2u);
    board->Click_Undo();
    EXPECT_EQ(Marks()[4], "..........");
    // Again on the crossed cell: the cross goes; the left button still fills.
    PressWith(Cell(2, 2), button);
    Release(Cell(2, 2));
    Tap(2, 3);
    EXPECT_EQ(Marks()[2], "...#......");
  }
}

TEST_F(BoardDesktopTest, BoardControlsByKeyboard) {
  Open(kTen, {.autoX = 0});
  Tap(0, 0);
  Stroke(engine::KeyCode::Undo);
  EXPECT_EQ(Marks()[0], "..........");
  Stroke(engine::KeyCode::Redo);
  EXPECT_EQ(Marks()[0], "#.........");
  Stroke(engine::KeyCode::Hint);
  EXPECT_EQ(board->iRemainHint, 2);
  Stroke(engine::KeyCode::Pause);
  EXPECT_TRUE(Object("/Popup/UIResolution/PopupPause")->activeSelf());
  // Under the popup the keys do nothing.
  Stroke(engine::KeyCode::Undo);
  Stroke(engine::KeyCode::Hint);
  EXPECT_EQ(board->iRemainHint, 2);
  EXPECT_EQ(board->history.aBack.size(), 2u);
  EXPECT_FALSE(board->history.bNowBack);
  Wait(0.6f);
  Stroke(engine::KeyCode::Pause);  // P again closes it
  Wait(0.8f);
  EXPECT_FALSE(Object("/Popup/UIResolution/PopupPause")->activeSelf());
  EXPECT_EQ(gm->sPopType, "");
  Tap(1, 0);
  EXPECT_EQ(Marks()[1], "#.........") << "play resumed";
}

TEST_F(BoardDesktopTest, APopupEndsHeldKeysAndALateReleaseStillCounts) {
  Open(kTen, {.lifeMode = 1, .autoX = 0});
  Key(engine::KeyCode::RightArrow, true);
  Wait(0.5f);
  board->PauseButton();
  world.Step(kFrame);
  const int column = board->iMoveX;
  Wait(1.0f);
  EXPECT_EQ(board->iMoveX, column);  // no cursor running behind the popup
  ClaimPopup(PopupName::kNone);      // closed while the arrow is still down
  Wait(1.0f);
  EXPECT_EQ(board->iMoveX, column);
  Key(engine::KeyCode::RightArrow, false);

  // A fill held while moving, released only while a popup is open, is released all the same.
  Key(engine::KeyCode::Fill, true);
  board->PauseButton();
  world.Step(kFrame);
  Key(engine::KeyCode::Fill, false);
  ClaimPopup(PopupName::kNone);
  EXPECT_FALSE(board->bDownV);
  const auto marks = Marks();
  const int lives = board->iRemainLife;
  for (int i = 0; i < 6; ++i) Stroke(engine::KeyCode::DownArrow);
  EXPECT_EQ(Marks(), marks);  // the cursor moves without filling
  EXPECT_EQ(board->iRemainLife, lives);
}

TEST_F(BoardDesktopTest, AnArrowDuringADragEndsTheDragAndItsBadge) {
  Open(kTen, {.autoX = 0});
  Press(Cell(3, 3));
  Move(Cell(3, 5));
  ASSERT_TRUE(board->goSelNum->activeSelf());
  Stroke(engine::KeyCode::RightArrow);
  EXPECT_FALSE(board->goSelNum->activeSelf());
  EXPECT_FALSE(board->bDown);
  Release(Cell(3, 5));
  EXPECT_EQ(Marks()[3], "..........");
}

TEST_F(BoardDesktopTest, APopupOpenedDuringADragEndsItWithoutAChange) {
  Open(kTen, {.autoX = 0});
  Press(Cell(3, 3));
  Move(Cell(3, 5));
  Stroke(engine::KeyCode::Pause);
  EXPECT_FALSE(board->goSelNum->activeSelf());
  EXPECT_FALSE(board->goSel->activeSelf());
  Release(Cell(3, 5));
  ClaimPopup(PopupName::kNone);
  world.Step(kFrame);
  EXPECT_EQ(Marks()[3], "..........");
  EXPECT_FALSE(board->goSelNum->activeSelf());
}

TEST_F(BoardDesktopTest, ADragDownOverTheKeypadLivesOnToTheMargin) {
  Open(kTen, {.autoX = 0});
  // Column 5 of this board lies over the keypad's up key, 16 units below the board.
  engine::Vec2 key = Centre("PlayBtns/Pad/Key_U");
  int column = static_cast<int>((key.x - Cell(0, 0).x) / board->iCellSize + 0.5f);
  engine::Vec2 below = Cell(9, column, {0, -board->iCellSize / 2.0f - 25});
  ASSERT_EQ(engine::PointerInput::Current().Raycast(below)->name(), "Key_U");
  Press(Cell(7, column));
  Move(Cell(8, column));
  Move(below);
  EXPECT_TRUE(board->bDown);
  Release(below);
  for (int row = 7; row <= 9; ++row) EXPECT_EQ(Marks()[row][column], '#') << row;
}
