// The clear screen after the board's clear sequence: what it names, its bar and buttons, when it
// takes input, Next and the interstitial it asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/results/complete_screen.h"
#include "services/house_ads.h"
#include "tests/game/play/board_fixture.h"

namespace {

using boardtest::PuzzleOptions;

// One filled cell: a tap solves it.
const std::vector<std::string> kOneCell = {"10000", "00000", "00000", "00000", "00000"};

// Runs the board with house ads installed, so a test can ask whether a full-screen ad is up. The
// service is set before the base SetUp, and the one-second wait lets its ads load before any
// puzzle is solved.
class ClearScreenTest : public boardtest::BoardTest {
 protected:
  void SetUp() override {
    house = std::make_shared<services::HouseAds>();
    services::SetAdService(house);
    BoardTest::SetUp();
    complete = world.FindByPath("Screen/UIResolution/CompleteScreen")->GetComponent<CompleteScreen>();
    Wait(1);  // ads loaded
  }
  // The language and the ad service are set through free or static calls and would outlive the
  // fixture, so both are put back for the next test.
  void TearDown() override {
    engine::Platform::SetLanguage(engine::SystemLanguage::English);
    services::SetAdService(nullptr);
  }

  // Solves the opened puzzle and runs until the clear screen starts.
  void SolveAndReachClearScreen() {
    Tap(0, 0);
    // Adds up to 1.15 s after the solving tap. The waits in the tests count from this point, so a
    // longer wait here would shift them all against the 1.5 s input lock and the 2.0 s ad request.
    Wait(0.5f + 5 * 0.06f + 0.3f + 0.05f);
    ASSERT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Complete);
  }

  // A big stage of four 5 x 5 pieces in chapter `viewed`; `done` were solved before, `play` now.
  void SolveBigPiece(const std::vector<int>& done, int play, int viewed = 1, int progress = 1) {
    // The stored progress and the chapter on view are set separately, so a case can look at
    // chapter 1 while the player has already reached chapter 2.
    engine::PlayerPrefs::SetInt("iChapter", progress);
    gm->iChapter = viewed;
    Picross::Chapter chapter;
    chapter.index = viewed;
    Picross::Stage stage;
    stage.index = 7;
    stage.name2 = {"Snail", "달팽이"};
    stage.xCount = stage.yCount = 2;
    stage.w = stage.h = 10;
    for (int k = 0; k < 4; ++k) {
      Picross::SplitInfo piece(5, 5);
      // The four pieces take clear slots 10 to 13. The save index set further down has to name the
      // same slot: piece 2 is slot 12 in both places.
      piece.iClearIdx = 10 + k;
      piece.completed = std::find(done.begin(), done.end(), k) != done.end();
      stage.splitInfos.push_back(piece);
    }
    stage.iSelBigSplit = play;
    chapter.stages.push_back(stage);
    // Ten empty chapters, with only the viewed one filled in. Chapters count from 1 and the vector
    // from 0, so `viewed` must stay within 1 to 10.
    catalogue->chapters.assign(10, std::nullopt);
    catalogue->chapters[viewed - 1] = chapter;
    catalogue->totalTexture = std::make_shared<engine::Picture>(10, 10);
    catalogue->SetActiveChapter();
    // Points at the stage inside the catalogue and not at the local `stage`, which is gone when
    // this helper returns.
    catalogue->SetActiveStage(&catalogue->ActiveChapter()->stages[0]);
    // The helper runs several times within one test, so the completion flags of the previous round
    // are cleared before the board is shown again.
    gm->bCompleteStage = gm->bCompleteBigStage = false;
    SetMap(kOneCell);
    gm->iSaveIndex = 10 + play;
    gm->bClearMode = false;
    Show();
    SolveAndReachClearScreen();
  }

  bool Shown(engine::CanvasGroup* group) const { return group->gameObject()->activeSelf(); }
  std::shared_ptr<services::HouseAds> house;
  CompleteScreen* complete = nullptr;
};

TEST_F(ClearScreenTest, BigStageShowsThePieceTheCountAndABarThatGrows) {
  struct Case {
    const char* what;
    std::vector<int> done;
    int play;
    int viewed, progress;
    const char* count;
    float from, to;
    bool next;
    bool newClear;
    const char* wholeName = "";
    engine::SystemLanguage language = engine::SystemLanguage::English;
  };
  const Case cases[] = {
      {"a new piece, 3 of 4", {0, 1}, 2, 1, 1, "3 / 4", 0.5f, 0.75f, true, false},
      {"a solved piece again", {0, 1, 2}, 1, 1, 1, "3 / 4", 0.75f, 0.75f, true, false},
      {"the last piece", {0, 1, 2}, 3, 1, 1, "4 / 4", 0.75f, 1, false, true, "Snail"},
      {"the last piece, in Korean",
       {0, 1, 2},
       3,
       1,
       1,
       "4 / 4",
       0.75f,
       1,
       false,
       true,
       "달팽이",
       engine::SystemLanguage::Korean},
      {"a chapter below the progress chapter", {}, 0, 1, 2, "4 / 4", 1, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quietLog.Clear();
    engine::Platform::SetLanguage(c.language);
    SolveBigPiece(c.done, c.play, c.viewed, c.progress);
    EXPECT_EQ(complete->tNameBig->text, "7 - " + std::to_string(c.play + 1));
    EXPECT_EQ(complete->nameText->text, "");
    EXPECT_EQ(complete->tBigNum->text, c.count);
    EXPECT_FLOAT_EQ(complete->imgFill->fillAmount, c.from);
    EXPECT_FALSE(complete->goBigFill->activeSelf());
    Wait(1.9f);  // the bar has grown; the ad request (2.0 s) is still to come
    EXPECT_TRUE(complete->goBigFill->activeSelf());
    EXPECT_NEAR(complete->imgFill->fillAmount, c.to, 1e-4);
    EXPECT_EQ(Shown(complete->btns1), c.next);
    EXPECT_EQ(Shown(complete->btns2), !c.next);
    EXPECT_EQ(quietLog.Contains("FindEfx: no sound effect named \"New clear\""), c.newClear);
    EXPECT_EQ(complete->tBigStageName->text, c.wholeName);
    if (*c.wholeName) {
      // The name sits between the count and Exit, overlapping neither.
      engine::Vec2 name[4], count[4], exit[4];
      complete->tBigStageName->rectTransform().GetCanvasCorners(name);
      complete->tBigNum->rectTransform().GetCanvasCorners(count);
      complete->btns2->rectTransform().GetCanvasCorners(exit);
      EXPECT_LE(name[1].y, count[0].y);
      EXPECT_GE(name[0].y, exit[1].y);
      EXPECT_GT(complete->tBigStageName->color.a, 0.99f) << "faded in";
    }
    complete->BackButton();
    Wait(2);
  }
}

// The last piece: the whole picture grows in where the piece was shown, and the piece settles
// into its own quarter of it (piece 4 of 2 x 2: the lower right one).
TEST_F(ClearScreenTest, TheLastPieceJoinsTheWholePicture) {
  SolveBigPiece({0, 1}, 2);
  Wait(1.9f);  // before the interstitial
  EXPECT_FALSE(complete->imgWhole->gameObject()->activeSelf()) << "a piece with others still to solve";
  complete->BackButton();
  Wait(2);

  SolveBigPiece({0, 1, 2}, 3);
  Wait(1.5f + CompleteScreen::kJoinTime + 0.2f);
  ASSERT_TRUE(complete->imgWhole->gameObject()->activeSelf());
  EXPECT_EQ(complete->imgWhole->texture(), catalogue->GetStageTexture(*catalogue->ActiveStage()));
  EXPECT_FLOAT_EQ(complete->imgWhole->color.a, 1);
  engine::Vec2 whole[4], piece[4];
  complete->imgWhole->rectTransform().GetCanvasCorners(whole);
  complete->completeImage->rectTransform().GetCanvasCorners(piece);
  const engine::Vec2 middle = (whole[0] + whole[2]) / 2;
  EXPECT_NEAR(piece[0].x, middle.x, 0.5f);
  EXPECT_NEAR(piece[0].y, whole[0].y, 0.5f);
  EXPECT_NEAR(piece[2].x, whole[2].x, 0.5f);
  EXPECT_NEAR(piece[2].y, middle.y, 0.5f);
  EXPECT_GT(whole[2].x - whole[0].x, 280) << "as large as the piece was shown";
}

// Rows of ten numbers move the board over and shrink nothing else: the solved picture still
// rises from exactly where the board stood and ends as large as any other.
TEST_F(ClearScreenTest, TheSolvedPictureRisesFromWhereverTheBoardStood) {
  std::vector<std::string> rows(20, std::string(20, '0'));
  for (std::string& row : rows)
    for (int c = 0; c < 20; c += 2) row[c] = '1';
  Open(rows, {.autoX = 0});
  ASSERT_NE(board->goBoard->rectTransform().anchoredPosition.x, -150) << "the board has moved over";
  for (int c = 0; c < 20; c += 2) Drag(0, c, 19, c);
  Wait(0.5f + 0.1f);  // the clear sequence has started
  engine::Vec2 grid[4], picture[4];
  board->goBoardPos->rectTransform().GetCanvasCorners(grid);
  complete->completeImage->rectTransform().GetCanvasCorners(picture);
  for (int k : {0, 2}) {
    EXPECT_NEAR(picture[k].x, grid[k].x, 0.5f);
    EXPECT_NEAR(picture[k].y, grid[k].y, 0.5f);
  }
  Wait(3);
  complete->completeImage->rectTransform().GetCanvasCorners(picture);
  EXPECT_NEAR(picture[2].x - picture[0].x, 300, 0.5f);
}

TEST_F(ClearScreenTest, SmallStageShowsItsNameInThePlayersLanguageAndExitOnly) {
  for (auto [language, name] :
       {std::pair{engine::SystemLanguage::English, "Tulip"}, std::pair{engine::SystemLanguage::Korean, "튤립"}}) {
    engine::Platform::SetLanguage(language);
    Open(kOneCell);
    // Renamed between opening and solving, so the name is in place by the time the clear screen
    // appears.
    catalogue->ActiveStage()->name2 = {"Tulip", "튤립"};
    SolveAndReachClearScreen();
    EXPECT_EQ(complete->nameText->text, name);
    EXPECT_EQ(complete->tNameBig->text, "");
    Wait(1.6f);
    EXPECT_FALSE(complete->goBigFill->activeSelf());
    EXPECT_TRUE(Shown(complete->btns2));
    EXPECT_FALSE(Shown(complete->btns1));
    complete->BackButton();
    Wait(1);
  }
}

TEST_F(ClearScreenTest, TakesInputFromOneAndAHalfSecondsAndLeavingEarlyAsksForNoAd) {
  Open(kOneCell);
  SolveAndReachClearScreen();
  Wait(1.4f);
  PressBack();
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Complete) << "still locked at 1.4 s";
  // Brings the total to 1.55 s, just past the lock, so the same key press now leaves the screen.
  Wait(0.15f);
  PressBack();
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Main);
  // Runs on to 4.55 s, well past the moment the ad would have been requested.
  Wait(3);
  EXPECT_FALSE(house->IsShowingFullScreenAd()) << "left before 2.0 s";
}

TEST_F(ClearScreenTest, AsksForAnInterstitialAtTwoSecondsExceptOnTheTutorialPuzzle) {
  Open(kOneCell);
  SolveAndReachClearScreen();
  // As if this were the tutorial puzzle: chapter 1, stage 1, clear slot 0.
  Picross::Stage& stage = *catalogue->ActiveStage();
  // Changed while the clear screen is already up, so the tutorial check has to be made when the ad
  // falls due and not when the screen opens.
  stage.index = 1;
  stage.iClearIdx = 0;
  Wait(2.5f);
  EXPECT_FALSE(house->IsShowingFullScreenAd());
  complete->BackButton();
  Wait(1);

  Open(kOneCell);
  SolveAndReachClearScreen();
  Wait(1.9f);
  EXPECT_FALSE(house->IsShowingFullScreenAd());
  // 1.9 + 0.15 = 2.05 s, so the two checks close in on the request from both sides.
  Wait(0.15f);
  EXPECT_TRUE(house->IsShowingFullScreenAd());
  // The ad owns the back key while it is up.
  PressBack();
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Complete);
}

TEST_F(ClearScreenTest, NextOpensTheLowestUnsolvedPieceOrTheMapWhenNoneIsLeft) {
  // Piece 2 was done and piece 1 is solved now, which leaves 0 and 3. Next must go back to 0 and
  // not on to 3.
  SolveBigPiece({2}, 1);
  // Late enough for the buttons to take input and early enough that no ad is up yet.
  Wait(1.6f);
  complete->NextButton();
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Play);
  EXPECT_EQ(catalogue->ActiveStage()->iSelBigSplit, 0);
  EXPECT_EQ(gm->v2PuzzleSize.x, 5);
  EXPECT_EQ(gm->iPuzzleSize, 5);
  Wait(2);

  SolveBigPiece({0, 1, 2}, 3);
  Wait(1.6f);
  // Called directly, since the Next group is hidden after the last piece. The selected piece must
  // stay at 3 when the map opens.
  complete->NextButton();
  EXPECT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Main) << "nothing left to solve";
  EXPECT_EQ(catalogue->ActiveStage()->iSelBigSplit, 3);
}

}  // namespace
