// The end of every action and of the puzzle: sweeps, saving, solving, the reveal, losing.
#include "board_fixture.h"
#include "engine/ui/raw_image.h"
#include "game/play/line_clear_effect.h"

using namespace boardtest;

namespace {

// Fills every picture cell of the puzzle with taps, the cell (lastRow, lastColumn) last.
void FillAllBut(BoardTest& t, const std::vector<std::string>& rows, int lastRow, int lastColumn,
                const std::function<void(int, int)>& tap) {
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      if (rows[r][c] == '1' && !(r == lastRow && c == lastColumn)) tap(r, c);
  (void)t;
}
}  // namespace

TEST_F(BoardTest, AWrongFillKeepsTheNormalModePuzzleUnsolved) {
  Open(kFive, {.autoX = 0});
  Tap(3, 2);  // wrong
  FillAllBut(*this, kFive, -1, -1, [this](int r, int c) { Tap(r, c); });
  EXPECT_EQ(board->iRcount, board->iRNum);
  EXPECT_FALSE(board->bEnd);
  EXPECT_FALSE(Saved().empty());
  Tap(3, 2);  // removing it solves the puzzle
  EXPECT_TRUE(board->bEnd);
  EXPECT_TRUE(Saved().empty());
}

TEST_F(BoardTest, SolvingRecordsTheClearOnceAndRevealsRowByRow) {
  PuzzleOptions o{.slot = 3, .autoX = 0};
  Open(kFive, o);
  FillAllBut(*this, kFive, 4, 3, [this](int r, int c) { Tap(r, c); });
  Tap(4, 3);  // the solving touch; the release is handled in this frame
  EXPECT_TRUE(board->bEnd);
  EXPECT_TRUE(board->isFading);
  // Progress is recorded at the touch itself, so a game ended in the pause keeps the clear.
  EXPECT_EQ(gm->clearInfoList[3], "1");
  EXPECT_TRUE(gm->bCompleteStage);
  EXPECT_TRUE(catalogue->ActiveStage()->completed);
  EXPECT_EQ(engine::PlayerPrefs::GetString("sClearInfo").substr(0, 8), "0,0,0,1,");
  EXPECT_FALSE(gm->bCompleteChapter);
  Wait(0.5f);
  // 0.5 s later: the clear screen over the board, the reveal running.
  auto* complete = world.FindByPath("Screen/UIResolution/CompleteScreen");
  EXPECT_TRUE(complete->activeSelf());
  // It shows the board's picture, laid over the board, while the board reveals it.
  auto* picture = complete->Find("Picture/Image")->GetComponent<engine::RawImage>();
  EXPECT_EQ(picture->texture(), board->texDot2);
  engine::Vec2 boardCorners[4], pictureCorners[4];
  board->goBoardPos->rectTransform().GetCanvasCorners(boardCorners);
  picture->rectTransform().GetCanvasCorners(pictureCorners);
  EXPECT_NEAR(pictureCorners[1].x, boardCorners[1].x, 0.5f);
  EXPECT_NEAR(pictureCorners[1].y, boardCorners[1].y, 0.5f);
  // Rows appear from the top, one every 0.06 s, only on picture cells.
  Wait(0.07f);
  EXPECT_EQ(board->iEndEffectCount, 1);
  EXPECT_EQ(board->texDot2->GetPixel(0, 4).a, 255);  // row 0, column 0 (texture rows from the bottom)
  EXPECT_EQ(board->texDot2->GetPixel(2, 4).a, 0);    // row 0, column 2 is not in the picture
  EXPECT_EQ(board->texDot2->GetPixel(1, 3).a, 0);    // row 1 not yet
  Wait(0.06f * 4);
  EXPECT_EQ(board->iEndEffectCount, 5);
  EXPECT_NE(screens->ActiveScreen->id, ScreenMgr::ScreenId::Complete);
  Wait(0.3f);
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Complete);
}

TEST_F(BoardTest, TwentyRowsReachTheClearScreenTwoSecondsAfterTheSolvingTouch) {
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0][0] = '1';
  for (int r = 0; r < 20; ++r) rows[r][r] = '1';
  Open(rows, {.autoX = 0});
  for (int r = 1; r < 20; ++r) Tap(r, r);
  Press(Cell(0, 0));
  input().PointerUp(Cell(0, 0));
  int frames = 0;
  while (screens->ActiveScreen->id != ScreenMgr::ScreenId::Complete && frames < 200) {
    world.Step(kFrame);
    ++frames;
  }
  // The release is handled in the first frame: 0.5 + 20 x 0.06 + 0.3 = 2.0 s after it.
  EXPECT_NEAR((frames - 1) * kFrame, 2.0f, 1.5f * kFrame);
}

TEST_F(BoardTest, CompletedLinesSweepFromTheTouchedCell) {
  Open({"11111", "01110", "11011", "10001", "01010"}, {.autoX = 0});
  LineClearEffect* firstRowStrip = board->rtLineX.front();
  Drag(0, 0, 0, 4);
  // Row 0 is complete; its strip moved to the back of the pool and starts at the end cell.
  EXPECT_EQ(board->aEndX, std::vector<int>{0});
  EXPECT_EQ(board->rtLineX.back(), firstRowStrip);
  EXPECT_EQ(firstRowStrip->idx, 0);
  EXPECT_EQ(firstRowStrip->iMoveX, 5);
  Wait(0.05f);
  EXPECT_TRUE(firstRowStrip->gameObject()->activeSelf());
  // Five dots from the last one: 0.02 x (2 + 4) s.
  Wait(0.15f);
  EXPECT_FALSE(firstRowStrip->gameObject()->activeSelf());
}

TEST_F(BoardTest, ASolvedPuzzleOpensShownSolvedAndInert) {
  Open(kFive);
  gm->bClearMode = true;
  gm->iSaveIndex = -1;
  Show();
  EXPECT_TRUE(board->bEnd);
  EXPECT_FALSE(gm->bClearMode);
  EXPECT_FALSE(board->playBtns->gameObject()->activeSelf());
  EXPECT_EQ(Marks()[0], "##.##");
  Tap(1, 0);
  EXPECT_EQ(Marks()[1][0], '.');
}

TEST_F(BoardTest, RewardedContinueKeepsTheBoardWithThreeLives) {
  std::vector<std::string> rows(20, std::string(20, '1'));
  rows[0][0] = rows[0][1] = rows[0][2] = rows[0][3] = rows[0][4] = rows[0][5] = '0';
  Open(rows, {.lifeMode = 1});
  ASSERT_EQ(board->iRemainLife, 6);
  Tap(1, 1);
  for (int c = 0; c < 6; ++c) Tap(0, c);
  ASSERT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Fail);
  Wait(2.0f);
  TapAt("/Screen/UIResolution/FailScreen/Content/BtnAd");
  // The rewarded ad runs to its end before the board comes back.
  Wait(15.5f);
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Play);
  Wait(1.1f);
  EXPECT_EQ(board->iRemainLife, 3);
  EXPECT_FALSE(board->bEnd);
  EXPECT_EQ(Marks()[0].substr(0, 7), "!!!!!!.");
  EXPECT_EQ(Marks()[1][1], '#');
  EXPECT_EQ(Hearts().substr(0, 3), "###");
  EXPECT_EQ(Hearts().find('#', 3), std::string::npos) << "three lives again";
  EXPECT_EQ(Saved().substr(0, 6), "3_3_1_");
}
