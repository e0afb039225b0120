// Moving the chapter map between chapters: the arrows and the swipe move one chapter under a
// cover; a completed chapter hands over to the next one at once, into its story.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "game/browser/browser_paths.h"
#include "game/browser/intro_story.h"
#include "game/browser/main_screen.h"
#include "game/catalogue/picross_mgr.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"

namespace tw = engine::tween;

// Activating an object that is already active does not enable it again, so a story already on
// screen has to be started through Begin.
void MainScreen::OpenIntroStory() {
  auto* story = FindComponentAt<IntroStory>(kIntroStoryPath);
  if (!story) {
    engine::Log::Warning("MainScreen: no story screen at " + std::string(kIntroStoryPath));
    return;
  }
  if (story->gameObject()->activeSelf())
    story->Begin();  // already up, darkened for the hand-over
  else
    story->gameObject()->SetActive(true);
}

// Reads iNowChapter, so it must follow the update in ShowHeader. At chapter 1 the left arrow is
// off, at the last chapter the right one.
void MainScreen::SetPageMoveBtn() {
  if (btnL) btnL->interactable = iNowChapter > 1;
  if (btnR) btnR->interactable = iNowChapter < Picross::PicrossMgr::MAX_CHAPTER_COUNT;
}

void MainScreen::ButtonChapterMove(const std::string& sType, bool bPlaySound) {
  if (!gm_ || gm_->sPopType == PopupName::kListView || isFading) return;
  const bool next = sType == "R";
  if (next && btnR && !btnR->interactable) return;
  if (!next && gm_->iChapter <= 1) return;
  if (next && gm_->iChapter >= Picross::PicrossMgr::MAX_CHAPTER_COUNT) return;
  // Timers and tweens still running belong to the old chapter's step row and would otherwise act
  // on the new one.
  if (bTweening) KillCycleTweens();
  CancelInvoke();
  bTweening = false;
  if (bPlaySound) PlayEffect("basic_button");
  if (next) {
    // The stored iChapter is the furthest chapter open. With 3 stored, a move from 2 passes (3 < 3
    // is false), while one from 3 meets 3 < 4, shows the lock popup and stays put.
    if (engine::PlayerPrefs::GetInt("iChapter") < gm_->iChapter + 1) {
      ClaimPopup(PopupName::kLock);
      OpenAt(kPopupLockPath);
      return;
    }
    gm_->iChapter += 1;
  } else {
    gm_->iChapter -= 1;
  }
  SetChapterInfo(sType);
}

void MainScreen::ChapterHandOver() {
  // Straight after the chapter dialog: no guard may drop it, or both bars stay away.
  if (!gm_ || gm_->iChapter >= Picross::PicrossMgr::MAX_CHAPTER_COUNT) return;
  if (bTweening) KillCycleTweens();
  CancelInvoke();
  bTweening = false;
  gm_->iChapter += 1;
  SetChapterInfo("R");
}

void MainScreen::SetChapterInfo(const std::string& sType) {
  // Must come before ShowHeader, which takes the title from the catalogue's active chapter.
  if (Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance()) catalogue->SetActiveChapter();
  isFading = true;
  iBeforChapter = iNowChapter;
  // The hand-over redraws at once, without the cover, and opens the story. Its flag is cleared
  // here, or the next plain move to the right would also take this branch.
  if (sType == "R" && gm_->bCompleteChapter) {
    isFading = false;
    ShowHeader();
    IniSetFillStep();
    ResetColorStoryBtn();
    // Makes later starts skip the intro in OnEnable.
    engine::PlayerPrefs::SetInt("iPopIntro", 1);
    gm_->bCompleteChapter = false;
    OpenIntroStory();
  } else {
    // The content goes in the first 0.5 seconds and the cover is full at 1.5, when ChapterMoveEnd1
    // redraws unseen. The cover then lifts until 3.0, with the content returning from 2.5, and
    // ChapterMoveEnd2 releases the input lock.
    if (canvasGroup) {
      tw::Fade(canvasGroup, 0, 0.5f);
      tw::Fade(canvasGroup, 1, 0.5f).SetDelay(2.5f);
    }
    if (rImgFade) {
      rImgFade->gameObject()->SetActive(true);
      rImgFade->color.a = 0;
      tw::Fade(rImgFade, 1, 1.5f).OnComplete([this] { ChapterMoveEnd1(); });
      tw::Fade(rImgFade, 0, 1.5f).SetDelay(1.5f).OnComplete([this] { ChapterMoveEnd2(); });
    } else {
      ChapterMoveEnd1();
      ChapterMoveEnd2();
    }
  }
  if (SoundMgr* sound = SoundMgr::Instance()) {
    sound->FadeOutBgm();
    sound->StopNature();
  }
}

// Must run while the cover is full, since the title, map and steps all change in one frame.
void MainScreen::ChapterMoveEnd1() {
  ResetColorStoryBtn();
  ShowHeader();
  IniSetFillStep();
}

void MainScreen::ChapterMoveEnd2() {
  if (SoundMgr* sound = SoundMgr::Instance()) {
    sound->ResetBgmIndex();
    sound->PlayNextBgm();
    sound->FadeInBgm();
    sound->PlayNature();
  }
  isFading = false;
}

// Sets the row to its finished three-step form: wider gaps, three open boxes joined by two full
// bars, the third bar and fourth box hidden, and the ring on step 3. The running cycle is stopped
// first so it cannot overwrite this.
void MainScreen::ButtonChapterMove10() {
  if (bTweening) KillCycleTweens();
  CancelInvoke();
  bTweening = false;
  isFading = false;
  if (glLine) glLine->spacing = {60, 0};
  if (glLineDis) glLineDis->cellSize = {66, 2};
  if (goLineDis1) goLineDis1->SetActive(false);
  if (goLineDis2) goLineDis2->SetActive(false);
  for (int k = 0; k < 3; ++k)
    if (goOpen[k]) goOpen[k]->SetActive(true);
  for (int k = 0; k < 2; ++k)
    if (imgFill[k]) imgFill[k]->fillAmount = 1;
  for (engine::Image* ring : goSel)
    if (ring) ring->gameObject()->SetActive(false);
  ShowRing(3, 1);
  // The journey's end shows the home in full.
  HideStepPictures();
  ShowStepPicture(3, 1);
  // Both counters must match the picture and ring shown above.
  iStepOpen = iShowStep = 3;
  OpenIntroStory();
}
