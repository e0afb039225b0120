// The chapter map: the step row, step openings, the finished-chapter picture cycle, the buttons,
// the back key and the overlay names on it. Chapter 1 has 24 clear slots: steps of 8, 8 and 8.
#include <gtest/gtest.h>

#include "engine/tween/ui_tweens.h"
#include "game/browser/bg_con.h"
#include "game/shell/popup_names.h"
#include "tests/game/browser/map_fixture.h"

namespace {

using maptest::MapTest;
using maptest::Progress;

// Steps count from 1 here, and the picture helpers look at chapter 1 only, so a test that uses
// them has to view that chapter.
class MapScreen : public MapTest {
 protected:
  // Shown asks for the whole hierarchy, so a picture under an inactive parent counts as not shown,
  // and so does a missing one.
  bool Picture(int step) const { return Shown(map->bgCon->Picture(1, step)); }
  float PictureAlpha(int step) const { return map->bgCon->Material(1, step)->color.a; }
  engine::GameObject* StepButton(int step) const {
    return MapPart("Content/Ui/ChapterBg/Line/d" + std::to_string(step) + "/fill/Button");
  }
};

// Each step takes 8 slots and the fills are shares of those 8: 23 cleared slots give 1, 1 and 7/8.
// stepOpen is the step being worked on, so 8 cleared slots already give step 2 with an empty bar.
struct RowCase {
  int cleared;
  int stepOpen;
  float fill1, fill2, fill3;
};

class StepRow : public MapScreen, public ::testing::WithParamInterface<RowCase> {};

TEST_P(StepRow, FollowsTheClearCount) {
  const RowCase& c = GetParam();
  Start({.cleared = c.cleared});
  EXPECT_EQ(map->iStepOpen, c.stepOpen);
  // Boxes stay open once reached, so all up to the open step are open, while the ring and the
  // picture mark that one step alone.
  for (int box = 1; box <= 4; ++box) EXPECT_EQ(BoxOpen(box), box <= c.stepOpen) << "box " << box;
  for (int ring = 1; ring <= 4; ++ring) EXPECT_EQ(Ring(ring), ring == c.stepOpen) << "ring " << ring;
  EXPECT_FLOAT_EQ(Fill(1), c.fill1);
  EXPECT_FLOAT_EQ(Fill(2), c.fill2);
  EXPECT_FLOAT_EQ(Fill(3), c.fill3);
  EXPECT_TRUE(map->goLineDis1->activeSelf() && map->goLineDis2->activeSelf())
      << "bar 3 and box 4 of a progress chapter";
  for (int step = 1; step <= 3; ++step) EXPECT_EQ(Picture(step), step == c.stepOpen) << "picture " << step;
}

// 7 and 8 lie on the two sides of a step's end, and 23 is the last count before the chapter is
// finished.
INSTANTIATE_TEST_SUITE_P(Chapter1, StepRow,
                         ::testing::Values(RowCase{0, 1, 0, 0, 0}, RowCase{7, 1, 7 / 8.0f, 0, 0},
                                           RowCase{8, 2, 1, 0, 0}, RowCase{16, 3, 1, 1, 0},
                                           RowCase{23, 3, 1, 1, 7 / 8.0f}));

TEST_F(MapScreen, FillingAStepOpensTheNextWithItsBannerThenTheStepHelp) {
  // A stored 1 in iPopHow3 means that help page 3 is still to be shown; showing it sets the value
  // to 0.
  Start({.cleared = 7, .popHow3 = 1});
  // Slot 7 is the eighth slot, the last of step 1. Marking it changes only the stored state; the
  // bar and the chain of the opening start with ChangeProgressStep.
  ClearSlot(7);
  map->ChangeProgressStep();
  EXPECT_TRUE(map->isFading);
  Wait(0.6f);
  EXPECT_FLOAT_EQ(Fill(1), 1);
  EXPECT_TRUE(Shown(map->cgStepOpen->gameObject()));
  EXPECT_EQ(map->tStepOpenNum->text, "STEP 2");
  EXPECT_TRUE(BoxOpen(2));
  EXPECT_FLOAT_EQ(Fill(2), 0) << "the new step starts empty";
  Tap(MapPart("Content/Ui2/BtnPuzzle"));
  EXPECT_FALSE(list->gameObject()->activeSelf()) << "buttons wait for the chain";
  Wait(5.3f);  // 5.9 s after the call; the chain started at 0.5 s and runs 5.8 s
  EXPECT_TRUE(map->isFading);
  EXPECT_TRUE(Picture(2) && PictureAlpha(2) == 1) << "picture 2 faded in at 3.8 s";
  EXPECT_FALSE(Picture(1));
  EXPECT_FALSE(help->gameObject()->activeSelf());
  // The chain ends at 0.5 + 5.8 = 6.3 s, so the checks before and after this wait lie on the two
  // sides of its end.
  Wait(0.5f);  // 6.4 s
  EXPECT_FALSE(map->isFading);
  EXPECT_FALSE(map->cgStepOpen->gameObject()->activeSelf());
  EXPECT_TRUE(Ring(2) && !Ring(1));
  EXPECT_EQ(map->iShowStep, 2);
  EXPECT_TRUE(help->gameObject()->activeSelf()) << "the first step opening shows help page 3";
  EXPECT_EQ(help->iNowPage, 3);
  EXPECT_EQ(gm->sPopType, PopupName::kMainHelp);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHow3"), 0);
  Wait(PopupMainHelp::kPage3Time + 0.1f);
  EXPECT_FALSE(help->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, "");
}

TEST_F(MapScreen, OneVisitPastTwoStepsOpensThemOneAtATime) {
  Start({.cleared = 6});
  // 18 slots are 8 + 8 + 2. Seen from step 2 that is 10 of 8, so its bar has to stop at 1 and
  // leave the other two to step 3.
  for (int slot = 6; slot < 18; ++slot) ClearSlot(slot);  // 18 of 24: into step 3
  map->ChangeProgressStep();
  // Although the count already reaches into step 3, only step 2 may be open at this time.
  Wait(1.2f);
  EXPECT_EQ(map->iStepOpen, 2);
  EXPECT_FLOAT_EQ(Fill(2), 1) << "bar 2 fills to its end, not past it";
  Wait(5.8f);  // 7.0 s: the first chain ended at 6.3 s, the second banner is up
  EXPECT_EQ(map->iStepOpen, 3) << "the second opening follows the first";
  EXPECT_EQ(map->tStepOpenNum->text, "STEP 3");
  Wait(6.0f);
  EXPECT_FALSE(map->isFading);
  EXPECT_EQ(map->iStepOpen, 3);
  EXPECT_FLOAT_EQ(Fill(3), 2 / 8.0f);
  for (int box = 1; box <= 3; ++box) EXPECT_TRUE(BoxOpen(box));
  EXPECT_FALSE(BoxOpen(4));
  EXPECT_TRUE(Picture(3) && !Picture(1) && !Picture(2));
}

TEST_F(MapScreen, TheLastSlotFillsTheLastBarAndOpensTheCompleteBox) {
  Start({.cleared = 23});
  // Slot 23 is left unmarked, so it is this flag that takes the last bar from 7/8 to full.
  gm->bCompleteChapter = true;
  map->ChangeProgressStep();
  Wait(0.6f);
  EXPECT_FLOAT_EQ(Fill(3), 1);
  EXPECT_TRUE(BoxOpen(4));
  EXPECT_FALSE(map->isFading);
  EXPECT_FALSE(map->cgStepOpen->gameObject()->activeSelf()) << "no banner for the chapter's end";
}

TEST_F(MapScreen, FinishedChapterCyclesItsPicturesUntilAStepIsTapped) {
  Start({.chapter = 2, .viewed = 1});
  for (int box = 1; box <= 3; ++box) EXPECT_TRUE(BoxOpen(box));
  EXPECT_FALSE(map->goLineDis1->activeSelf());
  EXPECT_FALSE(map->goLineDis2->activeSelf());
  EXPECT_FLOAT_EQ(Fill(1), 1);
  EXPECT_FLOAT_EQ(Fill(2), 1);
  EXPECT_TRUE(Ring(1) && Picture(1) && !Picture(2) && !Picture(3));
  Wait(map->fAniChagneBg + 0.1f);  // 8 s after the show ended
  EXPECT_TRUE(Picture(2)) << "picture 2 comes in";
  EXPECT_TRUE(map->bTweening);
  // After the cross-fade the old picture has to be inactive, not just transparent, and the open
  // step moves along with the picture.
  Wait(map->fAniStep2);
  EXPECT_FALSE(Picture(1));
  EXPECT_EQ(map->iStepOpen, 2);
  Wait(map->fAniChagneBg);  // the next change, to picture 3, is under way
  EXPECT_TRUE(map->bTweening);
  // A fade that has nothing to do with the cycle (music, another dialog) must keep running.
  engine::Tween other = engine::tween::Fade(map->tChapter, 0.5f, 2);
  // The tap comes in the middle of a fade. The pictures must be in their final state at once, with
  // no half-faded one left behind.
  Tap(StepButton(1));
  EXPECT_FALSE(map->bTweening);
  EXPECT_TRUE(other.IsPlaying()) << "only the cycle's own fades stop";
  EXPECT_TRUE(Ring(1) && !Ring(2) && !Ring(3));
  EXPECT_TRUE(Picture(1) && !Picture(2) && !Picture(3));
  // Two full intervals would have brought at least one change if the cycle were still running.
  Wait(map->fAniChagneBg * 2);
  EXPECT_TRUE(Picture(1) && !Picture(2)) << "the tap ended the cycle";
  Tap(StepButton(1));
  EXPECT_EQ(map->iShowStep, 1) << "the step shown is not tapped again";
}

TEST_F(MapScreen, ButtonsWaitForTheShowAndBackClosesTheListThenAsksToQuit) {
  Start();
  // This returns right after asking for the map, without waiting, so the next tap falls into the
  // fade.
  ComeBackFromPlay(false);  // the map fades in again
  Tap(MapPart("Content/Ui2/BtnPuzzle"));
  EXPECT_FALSE(list->gameObject()->activeSelf()) << "a tap during the show fade is dropped";
  Wait(1.0f);
  OpenList();
  EXPECT_EQ(gm->sPopType, PopupName::kListView);
  PressBack();
  Wait(0.3f);
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, "");
  // sPopType is empty now, so this second press has no overlay to close and brings up the question
  // about quitting.
  PressBack();
  EXPECT_EQ(gm->sPopType, PopupName::kPopExit);
  EXPECT_TRUE(Object("Popup/UIResolution/PopupExit")->activeSelf());
}

// sPopType names the overlay that owns the back key. The bubble takes it over for its time and
// must hand it on according to what is open when it closes: the list, nothing, or another screen
// with a dialog of its own.
TEST_F(MapScreen, AHelpBubbleGivesTheKeyBackAndDoesNotOutliveTheMap) {
  Start();
  OpenList();
  help->ShowHelpNum(3);
  EXPECT_EQ(gm->sPopType, PopupName::kMainHelp);
  PressBack();
  EXPECT_TRUE(list->gameObject()->activeSelf()) << "back does nothing under a help bubble";
  Wait(PopupMainHelp::kPage3Time + 0.1f);
  EXPECT_EQ(gm->sPopType, PopupName::kListView) << "the list under the bubble keeps the back key";

  help->ShowHelpNum(3);
  list->ClickExit();  // the list closes under the bubble
  Wait(PopupMainHelp::kPage3Time + 0.1f);
  EXPECT_EQ(gm->sPopType, "") << "nothing is left open to take the key back";
  OpenList();

  help->ShowHelpNum(3);
  Wait(1);
  Tap(ListPart("ListType_1/NormalStageBtn2"));  // a puzzle opens within the 8 s
  EXPECT_EQ(screens->ActiveScreen->id, maptest::Id::Play);
  EXPECT_EQ(gm->sPopType, "");
  // Set by hand, as no board runs here. A bubble that still wrote to sPopType when its time ran
  // out would overwrite this name.
  gm->sPopType = PopupName::kPause;  // the board's pause dialog
  // About a second of the bubble's time had passed before the tap, so a full page time from here
  // goes beyond the moment it would have closed.
  Wait(PopupMainHelp::kPage3Time);
  EXPECT_EQ(gm->sPopType, PopupName::kPause) << "the bubble's late close touches nothing";
  EXPECT_FALSE(help->gameObject()->activeSelf());
}

// Page 3 points at the step buttons, which the open list covers: it waits for the list to close.
TEST_F(MapScreen, TheStepHelpWaitsUntilTheListIsClosed) {
  Start({.cleared = 7, .popHow3 = 1});
  OpenList();
  ClearSlot(7);
  map->ChangeProgressStep();
  // 7 s is more than the 6.3 s that a step opening takes, so the help would be up by now if the
  // list were not holding it back.
  Wait(7);
  EXPECT_FALSE(map->isFading);
  EXPECT_FALSE(help->gameObject()->activeSelf()) << "not over the list";
  EXPECT_EQ(gm->sPopType, PopupName::kListView);
  // Closing the list is what releases the waiting help; ChangeProgressStep is not called a second
  // time.
  list->ClickExit();
  Wait(0.6f);
  EXPECT_TRUE(help->gameObject()->activeSelf());
  EXPECT_EQ(help->iNowPage, 3);
  EXPECT_EQ(gm->sPopType, PopupName::kMainHelp);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHow3"), 0);
}

// Page 2 points into the list: closing the list with its cross takes the bubble with it.
TEST_F(MapScreen, TheListHelpLeavesWithTheList) {
  // A stored 1 in iPopHow2 makes the first opening of the list bring up help page 2.
  Start({.popHow2 = 1});
  OpenList();
  ASSERT_TRUE(help->gameObject()->activeSelf());
  ASSERT_EQ(help->iNowPage, 2);
  Tap(ListPart("BtnExit"));
  Wait(0.6f);
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_FALSE(help->gameObject()->activeSelf()) << "no bubble left over the map";
  EXPECT_EQ(gm->sPopType, "");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("iPopHow2"), 0);
  // The stored value is 0 by now, so the second opening shows the list alone and the back key
  // belongs to it.
  OpenList();
  EXPECT_FALSE(help->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, PopupName::kListView);
}

}  // namespace
