// The how-to-play tutorial on the first puzzle, driven through the board as a player would.
#include <gtest/gtest.h>

#include "game/results/popup_howto_game.h"
#include "game/results/popup_pause.h"
#include "game/shell/popup_names.h"
#include "tests/game/results/dialog_fixture.h"

namespace {

using dialogtest::DialogTest;

// The tutorial picture: the first stage of chapter 1, clear slot 0.
const std::vector<std::string> kTutorial = {"01110", "11110", "01111", "00111", "01100"};
const char* kPopup = "/Popup/UIResolution/PopupHowtoGame";

class TutorialTest : public DialogTest {
 protected:
  void StartTutorial() {
    Open(kTutorial, {.slot = 0, .lifeMode = 1, .stageIndex = 1});
    tutorial = Object(kPopup)->GetComponent<PopupHowtoGame>();
    ASSERT_TRUE(tutorial->gameObject()->activeSelf());
    Wait(0.6f);  // the tutorial's fade-in
  }
  void Next() { TapAt(std::string(kPopup) + "/Container/Page" + std::to_string(tutorial->currentPage) + "/BtnNext"); }
  // Leaves page 0 for the first line page.
  void ToFirstLine() {
    Next();
    Next();
    ASSERT_EQ(tutorial->currentPage, 2);
  }
  // A pause dialog choice, with the dialog's entrance and fade-out.
  void PauseAndChoose(const char* button) {
    TapAt("TopMenu/BtnPause");
    Wait(0.6f);
    TapAt(std::string("/Popup/UIResolution/PopupPause/Content/") + button);
    Wait(0.8f);
  }

  PopupHowtoGame* tutorial = nullptr;
};

TEST_F(TutorialTest, StartsInLifeModeWithHiddenHeartsAndNoBanner) {
  engine::PlayerPrefs::SetInt("iBColor", 3);  // the tutorial shows the picture's own colours
  StartTutorial();
  EXPECT_TRUE(gm->bHowtoMode);
  EXPECT_EQ(gm->sPopType, PopupName::kHowto);
  EXPECT_EQ(board->iLifeMode, 1);
  EXPECT_EQ(board->iLifeNum, 6);
  EXPECT_EQ(board->iBlockColor, 0);
  EXPECT_FALSE(board->goLife->activeSelf());
  EXPECT_FALSE(gm->maxAd->IsBannerShown());
}

// The whole script played as a player would: each line page moves on only once its required
// cells are filled, and cells filled for earlier lines count toward later ones.
TEST_F(TutorialTest, PlayedThroughToTheClearWithoutSaving) {
  StartTutorial();
  // Pages 0 and 1 ignore the board.
  Tap(0, 2);
  EXPECT_EQ(Marks()[0], ".....");
  ToFirstLine();
  struct Step {
    int page;
    std::vector<std::array<int, 4>> drags;  // from (row, column) to (row, column)
  };
  const Step steps[] = {
      {2, {{0, 2, 4, 2}}}, {4, {{0, 1, 2, 1}, {4, 1, 4, 1}}},
      {5, {{0, 3, 3, 3}}}, {6, {{3, 4, 3, 4}}},  // row 3 needs only its last cell after the columns
      {7, {{2, 4, 2, 4}}}, {8, {{1, 0, 1, 0}}},
  };
  for (const Step& step : steps) {
    if (tutorial->currentPage == 3) Next();
    ASSERT_EQ(tutorial->currentPage, step.page);
    for (size_t i = 0; i < step.drags.size(); ++i) {
      auto [r0, c0, r1, c1] = step.drags[i];
      Drag(r0, c0, r1, c1);
      EXPECT_EQ(tutorial->currentPage, i + 1 < step.drags.size() ? step.page : step.page + 1) << "page " << step.page;
    }
    EXPECT_TRUE(Saved(0).empty()) << "page " << step.page;
  }
  EXPECT_EQ(tutorial->currentPage, PopupHowtoGame::kLastPage);
  EXPECT_FALSE(gm->bHowtoMode);
  EXPECT_EQ(board->iRemainLife, 6);
  Next();
  Wait(0.6f);
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  EXPECT_TRUE(Saved(0).empty());
  EXPECT_EQ(gm->clearInfoList[0], "1");
}

// The clear screen's way back to the map, taken before NEXT on the closing page, takes the
// tutorial along.
TEST_F(TutorialTest, TheClosingPageGoesWithTheBoard) {
  StartTutorial();
  ToFirstLine();
  for (auto [r0, c0, r1, c1] : std::vector<std::array<int, 4>>{
           {0, 2, 4, 2}, {-1}, {0, 1, 2, 1}, {4, 1, 4, 1}, {0, 3, 3, 3}, {3, 4, 3, 4}, {2, 4, 2, 4}, {1, 0, 1, 0}}) {
    if (r0 < 0)
      Next();
    else
      Drag(r0, c0, r1, c1);
  }
  ASSERT_EQ(tutorial->currentPage, PopupHowtoGame::kLastPage);
  Wait(6);
  ASSERT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Complete);
  TapAt("/Screen/UIResolution/CompleteScreen/Content/Btns1/BackBtn");
  Wait(1);
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  EXPECT_NE(gm->sPopType, PopupName::kHowto);
}

TEST_F(TutorialTest, OnlyRequiredCellsCount) {
  StartTutorial();
  ToFirstLine();
  Drag(0, 2, 4, 2);
  Next();
  ASSERT_EQ(tutorial->currentPage, 4);
  // Column 1 leaves row 3 out: filling rows 0 to 2 is not enough, and the cell that is not
  // required (a wrong fill here) neither completes nor blocks the page.
  Drag(0, 1, 2, 1);
  EXPECT_EQ(tutorial->currentPage, 4);
  Tap(3, 1);
  EXPECT_EQ(Marks()[3][1], '!');
  EXPECT_EQ(tutorial->currentPage, 4);
  Tap(4, 1);
  EXPECT_EQ(tutorial->currentPage, 5);
}

TEST_F(TutorialTest, CoversRefuseTouchesAndTheLineKeepsItsDirection) {
  StartTutorial();
  ToFirstLine();
  // Outside column 2 the covers take the touch.
  for (int column : {0, 1, 3, 4}) {
    Tap(2, column);
    input().PointerMove(Cell(2, column));
    EXPECT_FALSE(tutorial->CanTouch()) << column;
  }
  EXPECT_EQ(Marks(), (std::vector<std::string>{".....", ".....", ".....", ".....", "....."}));
  // A drag that starts along the row stays in the column.
  Press(Cell(1, 2));
  Move(Cell(1, 3));
  Move(Cell(1, 4));
  EXPECT_EQ(board->sMoveDir, "Y");
  Release(Cell(1, 4));
  EXPECT_EQ(Marks()[1], "..#..");
  // The keypad under its cover cannot reach the board either.
  EXPECT_TRUE(tutorial->masks[2]->activeSelf());
  UseFill();
  EXPECT_EQ(Marks()[0], ".....");
}

// The covers are laid from the board's own rect, and again when it moves (a window of another
// shape lays the screens out anew).
TEST_F(TutorialTest, CoversFollowTheBoard) {
  StartTutorial();
  ToFirstLine();
  auto expectAligned = [this](const char* when) {
    const std::array<float, 4> board = Box("Board/BgColor");
    const std::array<float, 4> left = Box(std::string(kPopup) + "/Container/CoverA");
    const std::array<float, 4> right = Box(std::string(kPopup) + "/Container/CoverB");
    const float cell = (board[2] - board[0]) / 5;
    EXPECT_NEAR(left[0], board[0], 0.5f) << when;
    EXPECT_NEAR(left[2], board[0] + 2 * cell, 0.5f) << when;
    EXPECT_NEAR(right[0], board[0] + 3 * cell, 0.5f) << when;
    EXPECT_NEAR(right[3], board[3], 0.5f) << when;
    EXPECT_NEAR(right[1], board[1], 0.5f) << when;
  };
  expectAligned("laid out");
  Object("Board")->rectTransform().anchoredPosition.y -= 60;
  Wait(0.1f);
  expectAligned("after the board moved");
}

TEST_F(TutorialTest, TheExplanationLeavesTheLineTheCluesAndTheControlsClear) {
  StartTutorial();
  const std::array<float, 4> board = Box("Board/BgColor");
  const std::array<float, 4> keypad = Box("PlayBtns");
  const std::array<float, 4> pause = Box("TopMenu/BtnPause"), options = Box("TopMenu/BtnOption");
  for (int page = 0; page < PopupHowtoGame::kLastPage; ++page) {
    ASSERT_EQ(tutorial->currentPage, page);
    const std::string base = std::string(kPopup) + "/Container/Page" + std::to_string(page);
    const std::array<float, 4> card = Box(base + "/Card");
    // The tutorial's column clues are at most two numbers, drawn at the foot of their strip.
    const std::array<float, 4> columnClues = {board[0], board[3], board[2], board[3] + 90};
    const std::array<float, 4> rowClues = {board[0] - 120, board[1], board[0], board[3]};
    for (auto [what, area] : {std::pair{"board", board},
                              {"column clues", columnClues},
                              {"row clues", rowClues},
                              {"keypad", keypad},
                              {"pause", pause},
                              {"options", options}})
      EXPECT_FALSE(Overlap(card, area)) << "page " << page << ": the explanation covers the " << what;
    if (Object(base)->Find("BtnNext")) {
      const std::array<float, 4> button = Box(base + "/BtnNext");
      for (auto [what, area] : {std::pair{"board", board},
                                {"column clues", columnClues},
                                {"row clues", rowClues},
                                {"keypad", keypad},
                                {"explanation", card}})
        EXPECT_FALSE(Overlap(button, area)) << "page " << page << ": NEXT covers the " << what;
    }
    tutorial->OpenNextPage();
  }
}

// The closing page shows over the clear screen: "CLEAR!", the picture's name, the picture and EXIT
// stay in view.
TEST_F(TutorialTest, TheClosingCardLeavesTheClearScreenInView) {
  StartTutorial();
  while (tutorial->currentPage < PopupHowtoGame::kLastPage) tutorial->OpenNextPage();
  const std::string base = std::string(kPopup) + "/Container/Page" + std::to_string(PopupHowtoGame::kLastPage);
  const std::array<float, 4> card = Box(base + "/Card"), next = Box(base + "/BtnNext");
  const std::string clear = "/Screen/UIResolution/CompleteScreen/Content/";
  for (const char* part : {"Title/Clear", "Title/Name", "Line", "PlayBtnExit"}) {
    EXPECT_FALSE(Overlap(card, Box(clear + part))) << "the card covers " << part;
    EXPECT_FALSE(Overlap(next, Box(clear + part))) << "NEXT covers " << part;
  }
  EXPECT_FALSE(Overlap(next, card));
}

TEST_F(TutorialTest, TheBackKeyWaitsForTheSolvedPicture) {
  StartTutorial();
  PressBack();
  ToFirstLine();
  PressBack();
  EXPECT_FALSE(board->popupPause->gameObject()->activeSelf());
  EXPECT_TRUE(gm->bHowtoMode);
}

// Pausing on the first pages gives the tutorial its claim back, so the board stays locked.
TEST_F(TutorialTest, ResumingOnTheFirstPagesKeepsTheBoardLocked) {
  StartTutorial();
  PauseAndChoose("BtnBack");
  EXPECT_EQ(gm->sPopType, PopupName::kHowto);
  Tap(0, 2);
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_EQ(tutorial->currentPage, 0);
}

TEST_F(TutorialTest, TryAgainRestartsTheTutorialWithTheBoard) {
  StartTutorial();
  ToFirstLine();
  Drag(0, 2, 4, 2);
  Next();
  Drag(0, 1, 2, 1);
  ASSERT_EQ(tutorial->currentPage, 4);
  PauseAndChoose("BtnReset");
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_EQ(tutorial->currentPage, 0);
  EXPECT_TRUE(gm->bHowtoMode);
  EXPECT_EQ(gm->sPopType, PopupName::kHowto);
  EXPECT_EQ(board->iLifeMode, 1);
  EXPECT_EQ(board->iRemainLife, 6);
  // And it can be finished from there.
  Wait(0.6f);
  ToFirstLine();
  Drag(0, 2, 4, 2);
  EXPECT_EQ(tutorial->currentPage, 3);
}

// The tutorial plays in life mode whatever the setting: switching the setting off restarts the
// tutorial once, and later visits to the settings leave it alone. Closing the settings on the
// first pages keeps the board locked.
TEST_F(TutorialTest, ALifeModeChangeRestartsTheTutorialOnce) {
  StartTutorial();
  ToFirstLine();
  Drag(0, 2, 4, 2);
  ASSERT_EQ(tutorial->currentPage, 3);
  TapAt("TopMenu/BtnOption");
  Wait(0.9f);
  TapAt(dialogtest::kSet + "/Content/Lifemode/BtnToggle");
  Wait(0.6f);
  TapAt(dialogtest::kMode + "/Content/BtnYes");
  Wait(0.8f);
  TapAt(dialogtest::kSet + "/Content/BtnExit");
  Wait(0.7f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iCheckError"), 0);
  EXPECT_EQ(tutorial->currentPage, 0);
  EXPECT_EQ(Marks()[0], ".....");
  EXPECT_EQ(board->iLifeMode, 1);
  EXPECT_EQ(gm->sPopType, PopupName::kHowto);
  auto visitSettings = [this] {
    TapAt("TopMenu/BtnOption");
    Wait(0.9f);
    TapAt(dialogtest::kSet + "/Content/BtnExit");
    Wait(0.7f);
  };
  visitSettings();
  EXPECT_EQ(gm->sPopType, PopupName::kHowto);
  ToFirstLine();
  Drag(0, 2, 4, 2);
  visitSettings();
  EXPECT_EQ(tutorial->currentPage, 3);
  EXPECT_EQ(Marks()[0], "..#..");
}

TEST_F(TutorialTest, ExitFromPauseEndsTheTutorial) {
  StartTutorial();
  ToFirstLine();
  PauseAndChoose("BtnExit");
  EXPECT_FALSE(gm->bHowtoMode);
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, "");
  // The next puzzle is an ordinary one: it saves its play state.
  Wait(1.2f);  // the board's exit
  Open(boardtest::kFive);
  Tap(0, 0);
  EXPECT_FALSE(Saved().empty());
}

}  // namespace
