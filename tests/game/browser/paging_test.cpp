// Moving the chapter map between chapters: the arrows, the swipe, the locked next chapter and the
// timing of a move under the cover.
#include <gtest/gtest.h>

#include "engine/ui/animator.h"
#include "game/browser/popup_lock.h"
#include "game/shell/popup_names.h"
#include "tests/game/browser/map_fixture.h"

namespace {

using maptest::MapTest;

// Moves the map from chapter to chapter with arrow taps and drags, and checks which chapter is
// viewed, what is locked and when the screen catches up. The viewed chapter changes at once, while
// the texts and dots follow under a cover and input comes back last. The stored chapter sets how
// far the player may go, and a test can view an earlier one.
class Paging : public MapTest {
 protected:
  engine::Vec2 MapMiddle() const { return {384, 700}; }
};

TEST_F(Paging, TheNextChapterOfTheProgressChapterIsLocked) {
  Start();
  EXPECT_TRUE(map->btnR->interactable) << "enabled even when locked";
  EXPECT_FALSE(map->btnL->interactable);
  Tap(MapPart("Content/Ui2/Page/BtnR"));
  EXPECT_EQ(Playing("basic_button"), 1);
  auto* lock = Object("Popup/UIResolution/PopupLock")->GetComponent<PopupLock>();
  ASSERT_TRUE(lock->gameObject()->activeSelf());
  EXPECT_EQ(lock->tChapter->text, "Chapter 2");
  EXPECT_EQ(gm->sPopType, PopupName::kLock);
  EXPECT_EQ(gm->iChapter, 1);
  // The shake is looked for only after the dialog has had time to appear.
  Wait(0.6f);
  EXPECT_TRUE(lock->aniShake->IsInState("Shake")) << "it shakes once shown";
  PressBack();
  Wait(0.8f);
  EXPECT_FALSE(lock->gameObject()->activeSelf());
  EXPECT_EQ(gm->sPopType, "");
}

TEST_F(Paging, ASwipeOfMoreThanFiftyUnitsMovesWithoutASound) {
  // Viewing chapter 2 of 3 leaves a finished chapter on the left, so the swipe can succeed.
  Start({.chapter = 3, .viewed = 2});
  Drag(MapMiddle(), 50);
  Wait(0.1f);
  EXPECT_FALSE(map->isFading) << "50 units is not a swipe";
  EXPECT_EQ(gm->iChapter, 2);
  Drag(MapMiddle(), 51);
  EXPECT_EQ(gm->iChapter, 1) << "to the right: the previous chapter";
  EXPECT_EQ(Playing("basic_button"), 0);
  // Sent right after the accepted swipe, with no wait, so it arrives while the move is still
  // running.
  Drag(MapMiddle(), -80);
  EXPECT_EQ(gm->iChapter, 1) << "nothing during a move";
}

TEST_F(Paging, TextsChangeUnderTheCoverAtOneAndAHalfSecondsAndInputReturnsAtThree) {
  Start({.chapter = 3});
  ASSERT_EQ(gm->iChapter, 3);
  Tap(MapPart("Content/Ui2/Page/BtnL"));
  EXPECT_EQ(gm->iChapter, 2) << "the viewed chapter changes at the call";
  Wait(1.35f);
  EXPECT_EQ(map->tChapter->text, "CHAPTER 3");
  Wait(0.2f);
  EXPECT_EQ(map->tChapter->text, "CHAPTER 2");
  // Dots count from 0: index 1 is chapter 2.
  EXPECT_TRUE(map->goDots[1]->activeSelf() && !map->goDots[2]->activeSelf());
  EXPECT_EQ(map->bStepChangMode, true) << "chapter 2 is finished";
  EXPECT_EQ(map->btnPuzzleImg->color, map->aBtnPuzzleColors[1]);
  Tap(MapPart("Content/Ui2/BtnPuzzle"));
  EXPECT_FALSE(list->gameObject()->activeSelf()) << "buttons wait for the move";
  // The waits since the arrow add up to 2.95 s, and the frames stepped inside the taps carry the
  // clock past 3 s.
  Wait(1.4f);
  EXPECT_FALSE(map->isFading);
  OpenList();
  EXPECT_TRUE(list->gameObject()->activeSelf());
  Tap(MapPart("Content/Ui2/Page/BtnL"));
  EXPECT_EQ(gm->iChapter, 2) << "no move while the list is open";
}

TEST_F(Paging, ChapterTenHasNoNextChapter) {
  // Progress 11 means that chapter 10 is done; the fixture then views 10, the last one.
  Start({.chapter = 11});
  ASSERT_EQ(gm->iChapter, 10);
  EXPECT_FALSE(map->btnR->interactable);
  Drag(MapMiddle(), -80);
  EXPECT_EQ(gm->iChapter, 10);
  EXPECT_FALSE(map->isFading);
}

}  // namespace
