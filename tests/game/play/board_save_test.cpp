// The saved play state: written after every action, read back at set-up, in both modes.
#include "board_fixture.h"

using namespace boardtest;

TEST_F(BoardTest, NormalModeResumesMarksWrongFillsAndHints) {
  Open(kFive, {.autoX = 0});
  Tap(0, 0);
  Tap(0, 2);  // wrong
  UseCross();
  Tap(3, 2);
  TapAt("PlayBtns/BtnHint");
  ASSERT_EQ(board->iRemainHint, 2);
  auto marks = Marks();
  std::string saved = Saved();
  EXPECT_EQ(saved.substr(0, 6), "3_2_0_");

  Show();
  EXPECT_EQ(Marks(), marks);
  EXPECT_EQ(board->iRemainHint, 2);
  EXPECT_EQ(board->tHintNum->text, "2");
  EXPECT_EQ(board->iWNum, 1);  // the wrong fill still counts
  EXPECT_EQ(board->iRcount, 1 + 2);
  EXPECT_TRUE(board->history.aBack.empty());  // the history is not saved
}

TEST_F(BoardTest, LifeModeResumesErrorMarksAndTheStoredLives) {
  Open(kFive, {.lifeMode = 1});
  Tap(0, 2);  // wrong: a life
  Tap(1, 1);
  Drag(2, 0, 2, 4);  // completes row 2
  EXPECT_EQ(Saved().substr(0, 6), "2_3_1_");
  // Lives come from the text, not from the marks: store one life with one mark.
  std::string saved = Saved();
  saved[0] = '1';
  engine::PlayerPrefs::SetString("sSaveData_7", saved);

  Show();
  EXPECT_EQ(Marks()[0], "..!..");
  EXPECT_EQ(Marks()[2], "#####");
  EXPECT_EQ(board->iRemainLife, 1);
  EXPECT_EQ(Hearts(), "#oo");
  EXPECT_EQ(board->aLe[2], 1);
  EXPECT_EQ(board->iRcount, 6);
}

TEST_F(BoardTest, ASaveOfTheOtherModeOrADamagedOneStartsEmpty) {
  Open(kFive, {.autoX = 0});
  Tap(0, 0);
  std::string normalSave = Saved();
  ASSERT_FALSE(normalSave.empty());

  // The other mode: not used, and left in the store.
  engine::PlayerPrefs::SetInt("iCheckError", 1);
  Show();
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_EQ(Saved(), normalSave);

  const char* damaged[] = {
      "3_3_0_2,1,1|",  // too few cells
      "3_3_0_2,1,1|1,1,0|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|"
      "1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,1,1|1,q,1|",  // a number that does not read
  };
  engine::PlayerPrefs::SetInt("iCheckError", 0);
  for (const char* text : damaged) {
    engine::PlayerPrefs::SetString("sSaveData_7", text);
    engine::LogCapture log;
    Show();
    EXPECT_EQ(Marks()[0], ".....") << text;
    EXPECT_EQ(board->iRemainHint, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sSaveData_7")) << text;
  }
}

TEST_F(BoardTest, RestartFromThePauseDialogDeletesTheSave) {
  Open(kFive, {.autoX = 0});
  Tap(0, 0);
  TapAt("PlayBtns/BtnHint");
  ASSERT_FALSE(Saved().empty());
  TapAt("TopMenu/BtnPause");
  EXPECT_EQ(gm->sPopType, "Pause");
  Tap(4, 4);  // the board ignores touches under the dialog
  EXPECT_EQ(Marks()[4], ".....");
  Wait(0.6f);  // the dialog's entrance
  TapAt("/Popup/UIResolution/PopupPause/Content/BtnReset");
  Wait(0.8f);  // its fade-out, after which the choice is passed on
  EXPECT_EQ(gm->sPopType, "");
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_EQ(Marks()[1], ".....");
  EXPECT_EQ(board->iRemainHint, 3);
}

TEST_F(BoardTest, SettingsChangesApplyToTheRunningPuzzle) {
  Open(kFive, {.autoX = 0, .blockColor = 0});
  Tap(0, 0);
  // Only the colour: the board stays and its fills take the new colour.
  engine::PlayerPrefs::SetInt("iBColor", 2);
  board->SettingChange();
  EXPECT_EQ(Marks()[0], "#....");
  EXPECT_EQ(board->boardCells->cell(0).fill, gm->blockColors[2]);
  // The life mode: the puzzle restarts empty in the new mode.
  engine::PlayerPrefs::SetInt("iCheckError", 1);
  board->SettingChange();
  EXPECT_EQ(board->iLifeMode, 1);
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_TRUE(Saved().empty());
}

TEST_F(BoardTest, TheBackKeyOpensThePauseDialogExceptDuringAFade) {
  Open(kFive);
  board->isFading = true;
  board->EscapeButton();
  EXPECT_EQ(gm->sPopType, "");
  board->isFading = false;
  board->EscapeButton();
  EXPECT_EQ(gm->sPopType, "Pause");
  EXPECT_TRUE(Object("/Popup/UIResolution/PopupPause")->activeSelf());
}
