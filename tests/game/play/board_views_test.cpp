// Views laid out per board size, clue labels and completion marks, the tutorial's line check.
#include "board_fixture.h"
#include "engine/core/rect_transform.h"
#include "game/play/life_mode_note.h"
#include "game/results/popup_howto_game.h"

using namespace boardtest;

TEST_F(BoardTest, ViewsFollowTheBoardSize) {
  struct Case {
    int size, cellSize, lives, hintCells, variant, maxFont;
  } cases[] = {{5, 96, 3, 2, 0, 36}, {10, 48, 3, 3, 1, 36}, {15, 32, 4, 4, 2, 36}, {20, 24, 6, 6, 3, 29}};
  for (const auto& c : cases) {
    std::vector<std::string> rows(c.size, std::string(c.size, '1'));
    Open(rows, {.lifeMode = 1});
    EXPECT_EQ(board->iCellSize, c.cellSize);
    EXPECT_EQ(board->iRemainLife, c.lives);
    EXPECT_EQ(board->iOnceHintNum, c.hintCells);
    EXPECT_EQ(board->v2BgSize, (engine::Vec2{480, 480}));
    EXPECT_EQ(board->boardCells->count(), c.size * c.size);
    EXPECT_EQ(board->boardCells->variant(), c.variant);
    EXPECT_EQ(board->upText[c.size - 1]->resizeTextMaxSize, c.maxFont);
    EXPECT_TRUE(board->listUpNum[c.size - 1]->gameObject()->activeSelf());
    if (c.size < 20) {
      EXPECT_FALSE(board->listUpNum[c.size]->gameObject()->activeSelf());
    }
    // Lines 0..size shown, every fifth heavier.
    for (int i = 0; i <= 20; ++i) {
      EXPECT_EQ(board->gridLineH[i]->activeSelf(), i <= c.size) << i;
      if (i <= c.size) {
        EXPECT_FLOAT_EQ(board->gridLineV[i]->rectTransform().localScale.x, i % 5 == 0 ? 1.4f : 1.0f);
      }
    }
    EXPECT_EQ(board->texDot2->width(), c.size);
    int hearts = 0;
    for (auto* heart : board->lifes) hearts += heart->activeSelf();
    EXPECT_EQ(hearts, c.lives);
  }
}

TEST_F(BoardTest, RepeatedViewsAreClonedUnderTheirNames) {
  Open(std::vector<std::string>(20, std::string(20, '1')));
  const std::string root = "Screen/UIResolution/PlayScreen/";
  for (const char* path : {"Board/Topnums/UpNum20/NumText", "Board/Leftnums/LeftNum20/NumText",
                           "BoardEffect/LineX_10/dot (20)", "BoardEffect/LineY_10/dot (20)"})
    EXPECT_NE(world.FindByPath(root + path), nullptr) << path;
  // Each clone is a view of its own, laid out over its own line.
  EXPECT_NE(board->upText[0], board->upText[19]);
  EXPECT_FLOAT_EQ(board->listUpNum[19]->rectTransform().anchoredPosition.x, 19 * 24.0f);
  EXPECT_FLOAT_EQ(board->listLeftNum[19]->rectTransform().anchoredPosition.y, -19 * 24.0f);
  EXPECT_EQ(board->rtLineX.size(), 10u);
  EXPECT_EQ(board->rtLineY.size(), 10u);
}

TEST_F(BoardTest, NormalModeLineCompletionComparesRunLengths) {
  Open({"11010", "11111", "10101", "01110", "00100"}, {.autoX = 0});
  EXPECT_EQ(board->leftText[0]->text, "<color=#FFFFFF>2</color> <color=#FFFFFF>1</color>");
  // The right runs at the wrong places still complete the row (but not the puzzle).
  Tap(0, 1);
  Drag(0, 2, 0, 3);
  Tap(0, 3);  // empties (0, 3) again: runs 1 1
  Tap(0, 4);
  // fills now: . # # . #  -> runs 2 1
  EXPECT_EQ(Marks()[0], ".##.#");
  EXPECT_EQ(board->aLe[0], 1);
  EXPECT_EQ(board->leftText[0]->text, "<color=#797979>2</color> <color=#797979>1</color>");
  // The slot flashes in the fill style's colour and fades out.
  EXPECT_EQ(board->listLeftNum[0]->color, PlayScreen::COMPLETED_NUM_BG_COLOR[0]);
  Wait(0.75f);
  EXPECT_EQ(board->listLeftNum[0]->color.a, 0.0f);
  // One fill too many makes it incomplete again.
  Tap(0, 0);
  EXPECT_EQ(board->aLe[0], 0);
  EXPECT_EQ(board->listLeftNum[0]->color, PlayScreen::INI_NUM_BG_COLOR);
  EXPECT_EQ(board->leftText[0]->text, "<color=#FFFFFF>2</color> <color=#FFFFFF>1</color>");
}

// A run refreshes its line once per cell; the later refreshes must not cut the flash short.
TEST_F(BoardTest, LineCompletedByARunFlashes) {
  for (int lifeMode : {0, 1}) {
    Open({"11111", "11111", "10101", "01110", "00100"}, {.lifeMode = lifeMode, .autoX = 0});
    Drag(0, 0, 0, 4);
    EXPECT_EQ(board->aLe[0], 1) << lifeMode;
    EXPECT_EQ(board->listLeftNum[0]->color, PlayScreen::COMPLETED_NUM_BG_COLOR[0]) << lifeMode;
    Wait(0.75f);
    EXPECT_EQ(board->listLeftNum[0]->color.a, 0.0f) << lifeMode;
  }
}

TEST_F(BoardTest, LifeModeGreysEachNumberOnItsOwn) {
  Open({"11101", "11111", "10101", "01110", "00100"}, {.lifeMode = 1, .autoX = 0});
  Tap(0, 4);
  EXPECT_EQ(board->leftText[0]->text, "<color=#FFFFFF>3</color> <color=#797979>1</color>");
  EXPECT_EQ(board->aLe[0], 0);
  Drag(0, 0, 0, 2);
  EXPECT_EQ(board->aLe[0], 1);
  // Columns list their numbers one per line.
  EXPECT_EQ(board->upText[0]->text, "<color=#FFFFFF>3</color>");
}

TEST_F(BoardTest, TwoDigitCluesAreYellowUntilSatisfied) {
  std::vector<std::string> rows(15, std::string(15, '1'));
  rows[0] = "011111111111100";
  Open(rows, {.lifeMode = 1, .autoX = 0});
  EXPECT_EQ(board->leftText[0]->text, "<color=#FFF504>12</color>");
  Drag(0, 1, 0, 12);
  EXPECT_EQ(board->leftText[0]->text, "<color=#797979>12</color>");
}

TEST_F(BoardTest, ChangingTheFillStyleRecoloursFills) {
  Open({"11000", "11111", "10101", "01110", "00100"}, {.autoX = 0});
  Tap(0, 0);
  Wait(0.3f);
  EXPECT_EQ(board->boardCells->cell(0).fill, gm->aMapDataColor2[0][0]);
  EXPECT_FLOAT_EQ(board->boardCells->cell(0).scale, 1.0f);
  engine::PlayerPrefs::SetInt("iBColor", 5);
  board->SettingChange();
  EXPECT_EQ(board->boardCells->cell(0).fill, gm->blockColors[5]);
  EXPECT_FLOAT_EQ(board->boardCells->cell(0).scale, 0.0f);  // pops in again
  Wait(0.1f);
  EXPECT_GT(board->boardCells->cell(0).scale, 0.0f);
  EXPECT_LT(board->boardCells->cell(0).scale, 1.0f);
}

TEST_F(BoardTest, TutorialPagesWithoutATargetNeverPass) {
  // The tutorial picture is the first stage of chapter 1 with clear slot 0.
  Open({"01110", "11110", "01111", "00111", "01100"}, {.slot = 0, .lifeMode = 1, .stageIndex = 1});
  auto* tutorial = Object("/Popup/UIResolution/PopupHowtoGame")->GetComponent<PopupHowtoGame>();
  ASSERT_TRUE(gm->bHowtoMode);
  EXPECT_EQ(gm->sPopType, "Howto");
  EXPECT_EQ(board->iLifeNum, 6);
  EXPECT_FALSE(board->goLife->activeSelf());
  Wait(0.6f);
  // Pages 0 and 1: the board ignores touches; the end check never passes a page without a
  // target line, even when asked directly.
  board->CheckGameEnd(false);
  EXPECT_EQ(tutorial->currentPage, 0);
  TapAt("/Popup/UIResolution/PopupHowtoGame/Container/Page0/BtnNext");
  TapAt("/Popup/UIResolution/PopupHowtoGame/Container/Page1/BtnNext");
  ASSERT_EQ(tutorial->currentPage, 2);
  EXPECT_EQ(gm->sPopType, "");
  // Page 2 fixes the drag to the column and moves on once column 2 is filled.
  Press(Cell(0, 2));
  Move(Cell(0, 2, {40, -10}));
  EXPECT_EQ(board->sMoveDir, "Y");
  Move(Cell(4, 2));
  Release(Cell(4, 2));
  EXPECT_EQ(tutorial->currentPage, 3);
  board->CheckGameEnd(false);
  EXPECT_EQ(tutorial->currentPage, 3);
  EXPECT_TRUE(Saved(0).empty());  // the tutorial never saves
}

TEST(BoardSceneFiles, EachStandsOnItsOwn) {
  engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
  for (const char* name :
       {"play_screen", "complete_screen", "fail_screen", "popup_pause", "popup_set", "popup_howto_game"}) {
    std::string file = std::string(RAVELUNE_SOURCE_DIR "/assets/scenes/") + name + ".json";
    for (const auto& issue : engine::SceneManager::Validate(file))
      ADD_FAILURE() << name << ": " << issue.objectPath << ": " << issue.message;
  }
}

TEST_F(BoardTest, CrossesAndGridLinesStayAPixelWideInASmallWindow) {
  Open(std::vector<std::string>(20, std::string(20, '1')), {.autoX = 0});
  for (float pixelsPerUnit : {1.0f, 0.625f, 0.3f}) {
    engine::Canvas::SetPixelsPerUnit(pixelsPerUnit);
    world.Step(kFrame);
    for (engine::GameObject* bar : board->boardCells->crossBars()) {
      const auto& rt = bar->rectTransform();
      EXPECT_GE(rt.sizeDelta.y * rt.localScale.y * pixelsPerUnit, 1.2f - 1e-4f) << pixelsPerUnit;
    }
    for (int i : {1, 5}) {
      const auto& line = board->gridLineV[i]->rectTransform();
      EXPECT_GE(line.sizeDelta.x * line.localScale.x * pixelsPerUnit, 1.0f - 1e-4f) << pixelsPerUnit << " line " << i;
    }
  }
  engine::Canvas::SetPixelsPerUnit(1);
}

// A newcomer's first life-mode puzzle says once what the hearts are; it goes at the first touch
// and takes nothing from it. The hearts start at the board's left edge.
TEST_F(BoardTest, TheFirstLifeModePuzzleExplainsTheHeartsOnce) {
  engine::PlayerPrefs::SetInt("iPopLife", 1);
  Open(kFive);
  EXPECT_FALSE(board->lifeNote->gameObject()->activeSelf()) << "not without lives";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopLife"), 1);

  Open(kFive, {.lifeMode = 1});
  ASSERT_TRUE(board->lifeNote->gameObject()->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopLife"), 0);
  EXPECT_NE(board->lifeNote->txtNote->text.find("CHECK ANSWER"), std::string::npos) << "where to switch it off";
  engine::Vec2 heart[4], grid[4];
  board->lifes[0]->rectTransform().GetCanvasCorners(heart);
  Object("Board")->rectTransform().GetCanvasCorners(grid);
  EXPECT_NEAR(heart[0].x, grid[0].x, 0.5f);
  Tap(0, 0);
  EXPECT_EQ(Marks()[0], "#....") << "the touch still plays";
  Wait(LifeModeNote::kFadeTime + 0.1f);
  EXPECT_FALSE(board->lifeNote->gameObject()->activeSelf());

  Open(kFive, {.lifeMode = 1});
  EXPECT_FALSE(board->lifeNote->gameObject()->activeSelf()) << "once only";
}
