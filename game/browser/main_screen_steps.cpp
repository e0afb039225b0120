// The chapter map's step row: three steps of clear slots, each opening a new map picture with a
// banner; a finished chapter cycles its three pictures instead.
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/bg_con.h"
#include "game/browser/browser_paths.h"
#include "game/browser/main_screen.h"

#include "game/browser/list_view.h"
#include "game/browser/popup_main_help.h"
#include "game/browser/step_rules.h"
#include "game/catalogue/picross_mgr.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/shell/sound_mgr.h"

namespace tw = engine::tween;

namespace {
void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

// Without a GameManager this is false, so IniSetFillStep then takes the branch of a finished
// chapter.
bool MainScreen::IsProgressChapter() const { return gm_ && gm_->iChapter == engine::PlayerPrefs::GetInt("iChapter"); }

// Counts the "1" entries among the first iTotalSplit slots, so iTotalSplit must be set before the
// call. A shorter list is read only to its end, and slots without an entry count as not cleared.
int MainScreen::GetClearTotalNum() const {
  if (!gm_) return 0;
  int total = 0;
  for (int k = 0; k < iTotalSplit && k < static_cast<int>(gm_->clearInfoList.size()); ++k)
    total += gm_->clearInfoList[k] == "1";
  return total;
}

// Steps are 1-based and goSel is 0-based. A step outside 1 to 4 or a missing ring is skipped. Only
// the alpha changes, so the ring keeps its tint.
void MainScreen::ShowRing(int step, float alpha) {
  engine::Image* ring = step >= 1 && step <= 4 ? goSel[step - 1] : nullptr;
  if (!ring) return;
  ring->gameObject()->SetActive(true);
  ring->color.a = alpha;
}

void MainScreen::ShowStepPicture(int step, float alpha) {
  if (!bgCon || !gm_) return;
  bgCon->Material(gm_->iChapter, step)->color = {1, 1, 1, alpha};
  SetActive(bgCon->Picture(gm_->iChapter, step), true);
}

void MainScreen::HideStepPictures() {
  if (!bgCon || !gm_) return;
  for (int k = 1; k <= 3; ++k) SetActive(bgCon->Picture(gm_->iChapter, k), false);
}

void MainScreen::FadeStepPicture(int step, float duration) {
  // The picture coming in is drawn over the one going, which leaves when the fade has ended,
  // so the map never shows through.
  if (bgCon && gm_)
    if (engine::GameObject* picture = bgCon->Picture(gm_->iChapter, step)) picture->SetAsLastSibling();
  // The picture is made transparent before it is switched on, so it cannot flash at full strength
  // ahead of the fade.
  ShowStepPicture(step, 0);
  if (bgCon && gm_) tw::Fade(bgCon->Material(gm_->iChapter, step), 1, duration);
}

void MainScreen::TweenBar(int step, float fill, float duration) {
  if (step >= 1 && step <= 3 && imgFill[step - 1]) tw::FillAmount(imgFill[step - 1], fill, duration);
}

// A killed fade leaves its alpha wherever it had got to, so the caller has to set the rings and
// pictures again afterwards.
void MainScreen::KillCycleTweens() {
  // Only the cycle's own ring and picture fades: music fades and other dialogs keep running.
  for (engine::Image* ring : goSel)
    if (ring) tw::Kill(ring);
  if (bgCon && gm_)
    for (int k = 1; k <= 3; ++k) tw::Kill(bgCon->Material(gm_->iChapter, k).get());
}

void MainScreen::IniSetFillStep() {
  for (engine::GameObject* box : goOpen) SetActive(box, false);
  for (engine::Image* ring : goSel)
    if (ring) ring->gameObject()->SetActive(false);
  SetActive(goOpen[0], true);
  for (engine::Image* bar : imgFill)
    if (bar) bar->fillAmount = 0;

  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  iTotalSplit = catalogue ? catalogue->iTotalSplit : 0;
  // Slots before step k number iStepSplit * (k - 1), rounded down by the integer division. With 13
  // slots iStepSplit is 4, so step 3 starts counting after 8 cleared slots.
  iStepSplit = iTotalSplit / 3;
  aSplit = StepRules::SplitSteps(iTotalSplit);
  const int total = GetClearTotalNum();

  if (IsProgressChapter()) {
    HideStepPictures();
    if (glLine) glLine->spacing = {30, 0};
    if (glLineDis) glLineDis->cellSize = {36, 2};
    SetActive(goLineDis1, true);
    SetActive(goLineDis2, true);
    const StepRules::Row row = StepRules::RowOf(iTotalSplit, total);
    for (int k = 0; k < 3; ++k)
      if (imgFill[k]) imgFill[k]->fillAmount = row.fill[k];
    for (int k = 1; k <= row.stepOpen; ++k) SetActive(goOpen[k - 1], true);
    iStepOpen = row.stepOpen;
    ShowRing(iStepOpen, 1);
    // A ChangeStepImage timer left from a finished chapter finds this flag off and returns without
    // touching the row.
    bStepChangMode = false;
  } else {
    if (glLine) glLine->spacing = {60, 0};
    if (glLineDis) glLineDis->cellSize = {66, 2};
    SetActive(goLineDis1, false);
    SetActive(goLineDis2, false);
    for (int k = 0; k < 3; ++k) SetActive(goOpen[k], true);
    for (int k = 0; k < 2; ++k)
      if (imgFill[k]) imgFill[k]->fillAmount = 1;
    iStepOpen = 1;
    ShowRing(1, 1);
    if (bgCon && gm_) {
      SetActive(bgCon->Picture(gm_->iChapter, 2), false);
      SetActive(bgCon->Picture(gm_->iChapter, 3), false);
    }
    bStepChangMode = true;
    // Setting the row up again while a timer is pending would otherwise let two of them drive the
    // cycle.
    CancelInvoke("ChangeStepImage");
    Invoke("ChangeStepImage", fAniChagneBg, [this] { ChangeStepImage(); });
  }
  ShowStepPicture(iStepOpen, 1);
  iShowStep = iStepOpen;
}

// Called after clears to move the row on. It either shows the chapter's end, lengthens the current
// bar, or starts the chain that opens the next step. isFading blocks the step buttons until the
// chosen path clears it.
void MainScreen::ChangeProgressStep() {
  isFading = true;
  if (gm_ && gm_->bCompleteChapter) {
    // SetOpenBox uses this value directly as an index into goOpen, so 3 means the fourth box. On
    // the path that opens a step the same field holds a 1-based step number.
    iStepOpenNow = 3;
    TweenBar(3, 1, 0.5f);
    Invoke("SetOpenBox", 0.5f, [this] { SetOpenBox(); });
    return;
  }
  iClearTotal = GetClearTotalNum();
  const int k = iStepOpen;
  // Slots cleared within the open step. With iStepSplit 4, step 2 open and 9 slots cleared this is
  // 9 - 4 = 5; if aSplit[1] is 4, the step is full and step 3 opens.
  const int inStep = iClearTotal - iStepSplit * (k - 1);
  // Step 3 is the last: its end is the chapter's end, which the path above shows.
  if (inStep < aSplit[k - 1] || k >= 3) {
    isFading = false;
    TweenBar(k, StepRules::StepFraction(inStep, aSplit[k - 1]), 0.5f);
    return;
  }
  // The step being left is the one on show, which a press on a step button may have made different
  // from the open one. Its ring and picture are the ones that must go.
  iStepOpenNow = iShowStep;
  iStepOpen = k + 1;
  TweenBar(k, 1, 0.5f);
  Invoke("SetOpenBoxNext", 0.5f, [this] { SetOpenBoxNext(); });
}

void MainScreen::SetOpenBox() {
  isFading = false;
  SetActive(goOpen[iStepOpenNow], true);  // box 4, the chapter-complete box
}

// Starts the opening chain: banner, then OnSetOpenAniComplete, OnCompleteCangeStepNormal,
// OnCompleteCangeMapEnd and DelayOpenStepAni. Each link schedules the next, and only the last
// clears isFading.
void MainScreen::SetOpenBoxNext() {
  PlayEffect("New Step");
  if (aniLockOpen) aniLockOpen->Rebind();
  if (cgStepOpen) {
    cgStepOpen->gameObject()->SetActive(true);
    cgStepOpen->alpha = 0;
  }
  if (tStepOpenNum) {
    tStepOpenNum->color.a = 0;
    tStepOpenNum->text = "STEP " + std::to_string(iStepOpen);
  }
  if (rtStepOpen) {
    rtStepOpen->sizeDelta = {800, 0};
    tw::Size(rtStepOpen, {800, 160}, 0.8f);
  }
  // Without a banner a timer of the same 0.8 s carries the chain on; if it stopped here, isFading
  // would stay set and the step buttons would stay dead.
  if (cgStepOpen)
    tw::Fade(cgStepOpen, 1, 0.8f).OnComplete([this] { OnSetOpenAniComplete(); });
  else
    Invoke("OnSetOpenAniComplete", 0.8f, [this] { OnSetOpenAniComplete(); });
  ShowRing(iStepOpen, 0);
  if (goSel[iStepOpen - 1]) tw::Fade(goSel[iStepOpen - 1], 1, fAniStep);
  if (goSel[iStepOpenNow - 1]) tw::Fade(goSel[iStepOpenNow - 1], 0, fAniStep);
  SetActive(goOpen[iStepOpen - 1], true);
  // Clears beyond the finished step already belong to the new one. With iStepSplit 4, step 2
  // opening and 5 slots cleared, one slot counts here. At zero the bar is left alone.
  const int inNewStep = iClearTotal - iStepSplit * (iStepOpen - 1);
  if (inNewStep != 0) TweenBar(iStepOpen, StepRules::StepFraction(inNewStep, aSplit[iStepOpen - 1]), 0.5f);
}

void MainScreen::OnSetOpenAniComplete() {
  PlayEffect("Successful End");
  if (aniLockOpen) aniLockOpen->SetTrigger("Start");
  if (rtText) tw::MoveAnchoredY(rtText, -10, 0.5f).SetRelative().From().SetDelay(1);
  if (tStepOpenNum) tw::Fade(tStepOpenNum, 1, 0.5f).SetDelay(1);
  // The text needs 1.5 s to arrive, a 1 s delay and a 0.5 s tween, which leaves 1 s to read the
  // banner before it fades.
  Invoke("OnCompleteCangeStepNormal", 2.5f, [this] { OnCompleteCangeStepNormal(); });
}

void MainScreen::OnCompleteCangeStepNormal() {
  if (engine::Image* ring = goSel[iStepOpen - 1]) tw::PunchScale(&ring->rectTransform(), {1, 1, 1}, 0.4f, 3, 1);
  if (goSel[iStepOpenNow - 1]) goSel[iStepOpenNow - 1]->gameObject()->SetActive(false);
  FadeStepPicture(iStepOpen, fAniStep);
  if (cgStepOpen) tw::Fade(cgStepOpen, 0, fAniStep);
  // The wait equals the length of the picture fade, so the old picture is switched off only once
  // the new one covers it.
  Invoke("OnCompleteCangeMapEnd", fAniStep, [this] { OnCompleteCangeMapEnd(); });
}

void MainScreen::OnCompleteCangeMapEnd() {
  // When the opened step was already on show, both numbers name the same picture, and hiding it
  // would leave the map bare.
  if (bgCon && gm_ && iStepOpenNow != iStepOpen) SetActive(bgCon->Picture(gm_->iChapter, iStepOpenNow), false);
  Invoke("DelayOpenStepAni", 2, [this] { DelayOpenStepAni(); });
}

void MainScreen::DelayOpenStepAni() {
  isFading = false;
  if (cgStepOpen) cgStepOpen->gameObject()->SetActive(false);
  // This has to precede ChangeProgressStep, which copies iShowStep into iStepOpenNow as the step
  // to leave.
  iShowStep = iStepOpen;
  // A visit that cleared past this step too opens the next one the same way, one at a time.
  if (iStepOpen < 3 && iClearTotal - iStepSplit * (iStepOpen - 1) >= aSplit[iStepOpen - 1]) {
    ChangeProgressStep();
    return;
  }
  if (engine::PlayerPrefs::GetInt("iPopHow3") == 1) {
    // The bubble points at the step buttons: with the list over them it waits for the list to close.
    bStepHelpWaiting = true;
    if (!listView || !listView->gameObject()->activeSelf()) ShowWaitingStepHelp();
  }
}

// Clearing the flag first makes a second call harmless. The preference goes to 0 here as well, so
// the bubble is not requested again by the next opened step.
void MainScreen::ShowWaitingStepHelp() {
  if (!bStepHelpWaiting) return;
  bStepHelpWaiting = false;
  engine::PlayerPrefs::SetInt("iPopHow3", 0);
  if (auto* help = FindComponentAt<PopupMainHelp>(kPopupMainHelpPath)) help->ShowHelpNum(3);
}

// First half of the cycle. iNowAni is the 0-based index of the step coming in: from step 1 it is
// 1, meaning step 2, and from step 3 it wraps to 0, meaning step 1.
void MainScreen::ChangeStepImage() {
  if (!bStepChangMode) return;
  iNowAni = iStepOpen == 3 ? 0 : iStepOpen;
  FadeStepPicture(iNowAni + 1, fAniStep);
  ShowRing(iNowAni + 1, 0);
  if (goSel[iNowAni]) tw::Fade(goSel[iNowAni], 1, fAniStep2);
  if (goSel[iStepOpen - 1]) tw::Fade(goSel[iStepOpen - 1], 0, fAniStep2);
  bTweening = true;
  iShowStep = iStepOpen;
  Invoke("OnCompleteCangeStep", fAniStep2, [this] { OnCompleteCangeStep(); });
}

// Second half of the cycle: hides the outgoing ring and picture, and only then advances iStepOpen,
// because both are looked up by its old value. It schedules ChangeStepImage again, which keeps the
// loop going.
void MainScreen::OnCompleteCangeStep() {
  bTweening = false;
  if (goSel[iStepOpen - 1]) goSel[iStepOpen - 1]->gameObject()->SetActive(false);
  if (bgCon && gm_) SetActive(bgCon->Picture(gm_->iChapter, iStepOpen), false);
  iStepOpen = iStepOpen == 3 ? 1 : iStepOpen + 1;
  iShowStep = iStepOpen;
  Invoke("ChangeStepImage", fAniChagneBg, [this] { ChangeStepImage(); });
}

void MainScreen::ClickBtnChangeStepImg(int iSel) {
  // Besides ignoring presses on the step already shown, this keeps the CancelInvoke below from
  // cutting the opening chain short, since isFading is set for as long as that chain runs.
  if (isFading || iSel == iShowStep) return;
  PlayEffect("basic_button");
  if (bTweening) KillCycleTweens();
  // Drops whichever half of the cycle is pending. Neither is scheduled again here, so the chosen
  // picture stays on the map.
  CancelInvoke();
  bTweening = false;
  for (engine::Image* ring : goSel)
    if (ring) ring->gameObject()->SetActive(false);
  HideStepPictures();
  ShowRing(iSel, 1);
  FadeStepPicture(iSel, 0.5f);
  iShowStep = iSel;
}
