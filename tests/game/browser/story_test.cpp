// The story screens and the map's dialogs: the intro story and its first-close rules, the
// ending, the story panel, the chapter-completed dialog and the hand-over into the next chapter.
#include <gtest/gtest.h>

#include "engine/ui/animator.h"
#include "game/browser/intro_story.h"
#include "game/browser/popup_lock.h"
#include "game/browser/popup_open_chapter.h"
#include "game/browser/story_view.h"
#include "game/progress/cloud_text.h"
#include "game/shell/popup_names.h"
#include "services/logged_review.h"
#include "tests/game/browser/map_fixture.h"

namespace {

using maptest::MapTest;
using maptest::Progress;

// Counts the review requests the game makes.
struct ReviewRequests {
  // The maker keeps a pointer to this object, so the counter must outlive every request made
  // through it. Create it before Start and let the destructor remove the maker. The first
  // LoggedReview argument is the result: 0 succeeds here, while a later test passes -100 to make
  // the request fail.
  ReviewRequests() {
    services::SetReviewClientMaker([this] {
      ++count;
      return std::make_unique<services::LoggedReview>(0, 0.1f);
    });
  }
  ~ReviewRequests() { services::SetReviewClientMaker(nullptr); }
  int count = 0;
};

class Story : public MapTest {
 protected:
  IntroStory* Intro() const { return Object("Screen/UIResolution/IntroStory")->GetComponent<IntroStory>(); }
  PopupOpenChapter* Dialog() const {
    return Object("Popup/UIResolution/PopupOpenChapter")->GetComponent<PopupOpenChapter>();
  }
  // The intro story of the viewed chapter, up to its buttons (10.6 s) and closed.
  void ReadAndClose() {
    // The wait has to come before the back press, because back is ignored until the buttons are
    // in. The second wait covers the closing fade, after which the follow-up (help page, review
    // prompt or nothing) can be checked.
    Wait(10.7f);
    PressBack();
    Wait(0.7f);
  }
};

TEST_F(Story, AFiveLineStoryShowsFiveLabelsAndTheButtonsAfterTenSeconds) {
  Start({.popIntro = 0});  // the first start opens the story over the map
  IntroStory* intro = Intro();
  ASSERT_TRUE(intro->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, PopupName::kIntroStory);
  catalogue->ActiveChapter()->info[0] = "one\ntwo\nthree\nfour\nfive";
  // Start has already opened the story with the fixture's own text, so Begin runs it again to pick
  // up the five lines. The times below count from this call.
  intro->Begin();
  for (int k = 0; k < IntroStory::kLines; ++k) EXPECT_EQ(intro->aText[k]->gameObject()->activeSelf(), k < 5) << k;
  EXPECT_EQ(intro->aText[4]->text, "five");
  Wait(5);
  PressBack();
  EXPECT_TRUE(intro->gameObject()->activeSelf()) << "back waits for the title animation and the text";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopIntro"), 0) << "not seen until it closes";
  Wait(5.7f);  // 10.7 s: the buttons are in
  EXPECT_FALSE(intro->isFading);
  PressBack();
  Wait(0.7f);
  EXPECT_FALSE(intro->gameObject()->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopIntro"), 1);
}

TEST_F(Story, AStoryLongerThanTheLabelsIsCutToThem) {
  Start({.popIntro = 0});
  std::string story = "line";
  // Adds 29 lines to the first, 30 in all, which is more than there are labels; iLen must stop at
  // kLines so that no label past the end of aText is addressed.
  for (int k = 1; k < 30; ++k) story += "\nline";
  catalogue->ActiveChapter()->info[0] = story;
  Intro()->Begin();
  EXPECT_EQ(Intro()->iLen, IntroStory::kLines);
}

TEST_F(Story, TheFirstCloseShowsHelpPageOneOnlyToANewPlayer) {
  // popHowMain = 0 is what marks a new player: with 1, the same close leads past the help page, as
  // the review cases below rely on.
  Start({.popIntro = 0, .popHowMain = 0});
  ReadAndClose();
  EXPECT_TRUE(help->gameObject()->activeSelf());
  EXPECT_EQ(help->iNowPage, 1);
  EXPECT_EQ(gm->sPopType, PopupName::kMainHelp);
  // The flag is already stored while the bubble is still up, so quitting the game at this point
  // does not bring the page back.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHowMain"), 1);
  Tap(Object("Popup/UIResolution/PopupMainHelp/Content/Page_1/Ring"));
  EXPECT_TRUE(help->gameObject()->activeSelf()) << "the bubble waits for its fade-in";
  Wait(0.5f);
  Tap(Object("Popup/UIResolution/PopupMainHelp/Content/Page_1/Ring"));
  Wait(0.6f);
  EXPECT_TRUE(list->gameObject()->activeSelf()) << "the ring over the Puzzle button opens the list";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHow1"), 0);
}

TEST_F(Story, APressBesidePageOnesRingOnlyDismissesTheBubble) {
  Start({.popIntro = 0, .popHowMain = 0});
  ReadAndClose();
  Wait(0.5f);
  // The gear lies outside the ring, so the press must close the bubble without being taken as a
  // press on the Puzzle button.
  Tap(MapPart("Content/Ui1/BtnSetting"));
  Wait(0.6f);
  EXPECT_FALSE(help->gameObject()->activeSelf());
  EXPECT_FALSE(list->gameObject()->activeSelf()) << "a press on the gear never opens the list";
  EXPECT_EQ(gm->sPopType, "");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHow1"), 0);
}

TEST_F(Story, AProgressRestoredBeforeTheFirstCloseSkipsTheHelpPages) {
  // popHowMain = 0 alone would bring up page one, so only the restored progress can explain its
  // absence. popHow2 starts at 1 so that the final check can see it put back to 0.
  Start({.popIntro = 0, .popHowMain = 0, .popHow2 = 1});
  // The cloud copy arrives while the first story is up: the player had solved slot 0 elsewhere.
  std::string clear = "1";
  // Yields "1,0,0,..." with iMaxSplit entries, the full length of the solved list, with only slot
  // 0 solved.
  for (int k = 1; k < gm->iMaxSplit; ++k) clear += ",0";
  gm->ProcessCloudData(MakeCloudText(1, clear, gm->ContentVersion()));
  // Stops here if the restore was not taken over; the checks after the close would otherwise say
  // nothing about restored progress.
  ASSERT_EQ(gm->clearInfoList[0], "1");
  ReadAndClose();
  EXPECT_FALSE(help->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, "");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHow1"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHow2"), 0);
}

// One row of the prompt's conditions: the chapter, whether the main help was seen before, and the
// number of requests expected after one close of the story.
struct ReviewCase {
  int chapter;
  int popHowMain;
  int requests;
};

class ReviewPrompt : public Story, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewPrompt, FollowsALaterCloseInChapterTwoOnly) {
  // Must exist before Start, so that the counting maker is in place for whatever the game asks for
  // from its first frame on.
  ReviewRequests requests;
  Start({.chapter = GetParam().chapter, .popIntro = 0, .popHowMain = GetParam().popHowMain});
  ReadAndClose();
  Wait(0.5f);
  EXPECT_EQ(requests.count, GetParam().requests);
  EXPECT_EQ(svc.log.Contains("review: the rating prompt is shown"), GetParam().requests == 1);
}

// The first row meets both conditions. Each of the others breaks one: {2, 0, 0} is a first close,
// which shows help instead, and {3, 1, 0} is a later close in the wrong chapter.
INSTANTIATE_TEST_SUITE_P(Closes, ReviewPrompt,
                         ::testing::Values(ReviewCase{2, 1, 1}, ReviewCase{2, 0, 0}, ReviewCase{3, 1, 0}));

TEST_F(Story, AFailedReviewRequestShowsNothing) {
  services::SetReviewClientMaker([] { return std::make_unique<services::LoggedReview>(-100, 0.1f); });
  Start({.chapter = 2, .popIntro = 0});
  ReadAndClose();
  Wait(0.5f);
  // This test installs its maker without ReviewRequests, so it has to remove it itself or the
  // failing client would serve later tests.
  services::SetReviewClientMaker(nullptr);
  EXPECT_TRUE(svc.log.Contains("review: the request failed"));
  EXPECT_FALSE(svc.log.Contains("review: the rating prompt is shown"));
  EXPECT_FALSE(Intro()->gameObject()->activeSelf());
}

TEST_F(Story, TheEndingShowsWheneverChapterTenIsDone) {
  // Progress 11 means that all ten chapters are done. The same IntroStory object then shows
  // canvasCont10 in place of its usual content, and its button is ready after 3.3 s rather than
  // 10.6 s.
  Start({.chapter = 11, .popIntro = 0});
  IntroStory* intro = Intro();
  ASSERT_TRUE(intro->gameObject()->activeSelf());
  EXPECT_TRUE(intro->canvasCont10->gameObject()->activeSelf());
  EXPECT_FALSE(intro->canvasCont->gameObject()->activeSelf());
  Wait(3.3f);
  EXPECT_EQ(intro->tEnd->text, "Thank you so much\nfor playing Ravelune\nso far.");
  EXPECT_FALSE(intro->isFading);
  Tap(Object("Screen/UIResolution/IntroStory/Content10/Bg/BtnOk"));
  Wait(0.7f);
  EXPECT_FALSE(intro->gameObject()->activeSelf());
  // npos means the analytics file holds no such event at all, neither from the opening nor from
  // the close.
  EXPECT_EQ(engine::test::ReadText(svc.temp.path() / "analytics.jsonl").find("start_chapter"), std::string::npos)
      << "the ending starts no chapter";
}

TEST_F(Story, TheStoryPanelTellsTheViewedChaptersStoryAndBackClosesIt) {
  Start();
  Tap(MapPart("Content/Ui2/BtnStory"));
  auto* view = MapPart("Content/StoryView")->GetComponent<StoryView>();
  ASSERT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, PopupName::kStoryView);
  EXPECT_EQ(view->tContent->text, catalogue->ActiveChapter()->info[0]);
  Wait(0.8f);
  PressBack();
  Wait(0.3f);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, "");
  OpenList();
  EXPECT_TRUE(list->gameObject()->activeSelf()) << "the bottom bar came back with the panel's close";
}

TEST_F(Story, TheChapterDialogClosesFromTwoPointSevenSecondsAndHandsOverToTheNextStory) {
  // With 23 slots solved just one is left, slot 23, and clearing it completes chapter 1.
  Start({.cleared = 23});
  OpenList();
  // The last slot was just cleared: the progress moved on and the list hands over.
  ClearSlot(23);
  // Only the stored progress moves to 2 here. The viewed chapter, gm->iChapter, follows during the
  // hand-over, which is why the dialog still names chapter 1. Both this value and bCompleteChapter
  // are set before ShowNextOut, as they would be after a real solve.
  engine::PlayerPrefs::SetInt("iChapter", 2);
  gm->bCompleteChapter = true;
  list->ShowNextOut();
  PopupOpenChapter* dialog = Dialog();
  ASSERT_TRUE(dialog->gameObject()->activeSelf());
  EXPECT_EQ(dialog->tChapter->text, "Chapter 1");
  EXPECT_EQ(gm->sPopType, PopupName::kPopupOpenChapter);
  auto* okLabel = Object("Popup/UIResolution/PopupOpenChapter/Content/BtnClose/txt")->GetComponent<engine::Text>();
  Wait(1.5f);
  EXPECT_FLOAT_EQ(okLabel->color.a, 0) << "the label waits for its button";
  EXPECT_FLOAT_EQ(dialog->btnImg->color.a, 0);
  Wait(1.0f);  // 2.5 s
  // Both ways of closing are tried at 2.5 s, since the back key and the button reach the dialog by
  // different routes and each needs the same lock.
  PressBack();
  Tap(Object("Popup/UIResolution/PopupOpenChapter/Content/BtnClose"));
  EXPECT_TRUE(dialog->gameObject()->activeSelf()) << "not closable before 2.7 s";
  Wait(0.3f);  // 2.8 s
  EXPECT_GT(okLabel->color.a, 0) << "the label fades in with its button";
  EXPECT_FLOAT_EQ(okLabel->color.a, dialog->btnImg->color.a);
  PressBack();
  // Tested on each of the 50 frames, and once false it stays false. A check at the end alone would
  // miss a single frame between dialog and story with an empty sPopType, in which back would reach
  // the map.
  bool keyKept = true;
  IntroStory* intro = Intro();
  for (int f = 0; f < 50; ++f) {  // the close and the darkening before the story
    Wait(kFrame);
    keyKept = keyKept && !gm->sPopType.empty();
  }
  EXPECT_TRUE(keyKept) << "the back key stays swallowed through the hand-over";
  EXPECT_FALSE(dialog->gameObject()->activeSelf());
  EXPECT_EQ(gm->iChapter, 2);
  EXPECT_FALSE(gm->bCompleteChapter);
  EXPECT_EQ(map->tChapter->text, "CHAPTER 2");
  EXPECT_TRUE(intro->gameObject()->activeSelf());
  EXPECT_EQ(intro->tTitleChapter->text, "CHAPTER 2");
  // The tint table counts from 0, so chapter 2 uses entry 1.
  EXPECT_EQ(map->btnStoryImg->color, map->aBtnPuzzleColors[1]) << "the buttons take the new chapter's tint";
  // Past the 10.6 s the story needs before it accepts back.
  Wait(11);
  PressBack();
  Wait(0.7f);
  EXPECT_FALSE(intro->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(map->cgUi1->alpha, 1) << "both bars come back with the story's close";
  EXPECT_FLOAT_EQ(map->cgUi2->alpha, 1);
}

}  // namespace
