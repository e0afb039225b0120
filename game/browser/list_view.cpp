/*
 * Drives the stage list from set-up to puzzle launch. Awake wires the buttons, clones dots and
 * items from templates and prepares three paused sequences; OnEnable then lays out a chapter,
 * jumps to the active stage or refreshes the item last played. The current page lives in
 * gm_->iNowPage, counted from 1, and its dot, arrows and items have to change along with it.
 * isFading is the input lock: showing, paging, closing and launching raise it, and the completion
 * callbacks of the sequences lower it. A tap stores the chosen stage and its size in the shared
 * managers before the map hands over to the play screen.
 */
#include "game/browser/list_view.h"

#include <algorithm>

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "game/browser/browser_paths.h"
#include "game/browser/main_screen.h"
#include "game/browser/popup_main_help.h"
#include "game/browser/stage_pages.h"
#include "game/browser/template_series.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"

ENGINE_REGISTER_COMPONENT(ListView);

namespace tw = engine::tween;

void ListView::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("mainScreen", mainScreen);
  fields.Add("fAniScene", fAniScene);
}

void ListView::Awake() {
  gm_ = GameManager::Instance();
  canvasCont = GetComponent<engine::CanvasGroup>();
  engine::GameObject* body = gameObject()->Find("BgList");
  if (!body) {
    engine::Log::Warning("ListView: " + gameObject()->Path() + " has no BgList");
    return;
  }
  canvasGroup = body->GetComponent<engine::CanvasGroup>();
  rtContThis = &body->rectTransform();
  rtCont = rtContThis;
  // Hands the button back so that the arrows can be kept for SetPageMoveBtn. A missing button is
  // logged and comes back null, which is why the arrows are tested before use.
  auto listen = [body](const char* path, std::function<void()> fn) -> engine::Button* {
    auto* b = engine::FindPart<engine::Button>(body, path);
    if (b)
      b->onClick.AddListener(std::move(fn));
    else
      engine::Log::Warning(std::string("ListView: no button at BgList/") + path);
    return b;
  };
  listen("BtnExit", [this] { ClickExit(); });
  btnR = listen("PageUi/BtnR", [this] { ClickPageMove("R"); });
  btnL = listen("PageUi/BtnL", [this] { ClickPageMove("L"); });
  arrangeInfo.assign(std::begin(StagePages::kArrangeInfo), std::end(StagePages::kArrangeInfo));
  // Dots are requested for the largest page count; SetPageDot later hides those the chapter does
  // not need.
  aDot = TemplateSeries(body->Find("PageUi/Dot"), "D", StagePages::kMaxPages);
  aDotOn.clear();
  // Stays parallel to aDot, null entries included, so page p is lit through aDotOn[p - 1].
  for (engine::GameObject* dot : aDot) aDotOn.push_back(dot->Find("On"));
  BuildSequences();
  BuildItems();
  ChangePuzzleBgColor();
  // While this is false OnEnable and ClickExit return at once, since both rely on the groups and
  // the GameManager.
  set_ = canvasCont && canvasGroup && gm_;
  if (!set_) engine::Log::Warning("ListView: the scene does not give every part of the list");
}

// The sequences are built once and replayed with Restart, so they must not kill themselves on
// completion, and they start paused. With fAniScene at 0.5 the opening scale ends after 0.2 s, but
// ListShown waits for the fade at 0.5 s.
void ListView::BuildSequences() {
  if (!canvasCont || !canvasGroup) return;
  sceneIn_ = engine::Sequence::Create()
                 .Append(tw::Fade(canvasCont, 1, fAniScene))
                 .Join(tw::Scale(rtCont, 1, 0.2f))
                 .OnComplete([this] { ListShown(); })
                 .SetAutoKill(false)
                 .Pause();
  sceneOut_ = engine::Sequence::Create()
                  .Append(tw::Fade(canvasCont, 0, 0.2f))
                  .Join(tw::Scale(rtCont, 0.5f, 0.2f))
                  .OnComplete([this] { ListHidden(); })
                  .SetAutoKill(false)
                  .Pause();
  // Two steps of 0.4 s each: dim to 0.2 while moving to y 30, then return to full alpha at the
  // resting y of 40. Input is therefore locked for 0.8 s per page move.
  seqPageMove_ = engine::Sequence::Create()
                     .Append(tw::Fade(canvasGroup, 0.2f, 0.4f))
                     .Join(tw::MoveAnchoredY(rtContThis, 30, 0.4f))
                     .Append(tw::Fade(canvasGroup, 1, 0.4f))
                     .Join(tw::MoveAnchoredY(rtContThis, 40, 0.4f))
                     .SetEase(engine::Ease::OutQuad)
                     .OnComplete([this] { isFading = false; })
                     .SetAutoKill(false)
                     .Pause();
}

void ListView::BuildItems() {
  engine::GameObject* normal = gameObject()->Find("BgList/ListType_1");
  engine::GameObject* big = gameObject()->Find("BgList/ListType_2");
  obLists = {normal, big};
  const int nameSize = Utility::BodyTextSize();
  listType_1.clear();
  std::vector<engine::GameObject*> items = TemplateSeries(normal, "NormalStageBtn", 4);
  for (size_t n = 0; n < items.size(); ++n) {
    // The click handler below captures the index rather than a pointer to the element, because the
    // vector still grows in this loop and may move its elements.
    listType_1.emplace_back();
    listType_1.back().Bind(items[n], nameSize);
    if (auto* b = items[n]->GetComponent<engine::Button>())
      b->onClick.AddListener([this, n] { ClcikList(static_cast<int>(n), -1); });
  }
  gridLay2 = big ? big->GetComponent<engine::GridLayoutGroup>() : nullptr;
  // The cells are cloned inside the first big item before it is copied into the second.
  if (big)
    if (engine::GameObject* first = big->Find("BigStageBtn1")) TemplateSeries(first->Find("StageBtns"), "StageBtn", 32);
  listType_2.clear();
  std::vector<engine::GameObject*> bigItems = TemplateSeries(big, "BigStageBtn", 2);
  for (size_t b = 0; b < bigItems.size(); ++b) {
    listType_2.emplace_back();
    listType_2.back().Bind(bigItems[b], nameSize);
    // Each cell reports both its big item and its own piece number; small stages pass -1 for the
    // piece instead.
    for (SplitInfo& cell : listType_2.back().stageBtnList) {
      const int c = cell.iSplitIdx;
      if (auto* button = cell.goHost->GetComponent<engine::Button>())
        button->onClick.AddListener([this, b, c] { ClcikList(static_cast<int>(b), c); });
    }
  }
}

// Without a main screen the map counts as not fading, so the list still takes input.
bool ListView::MapFading() const { return mainScreen && mainScreen->isFading; }

// Picks the first page holding an unfinished stage. For an arrangement "1,2,3,4_5,6" with stages 1
// to 4 done and 5 open, the loop reaches entry 5, reads stages[4] and sets page 2. If everything
// is done, page 1 stays.
void ListView::GetNowPage() {
  const int chapter = gm_->iChapter;
  // A chapter outside the table gives no pages at all, and the callers have to cope with a
  // PageCount of 0.
  pageInfo = chapter >= 1 && chapter <= StagePages::kChapterCount ? StagePages::Split(arrangeInfo[chapter - 1], '_')
                                                                  : std::vector<std::string>{};
  gm_->iNowPage = 1;
  // A viewed chapter other than the one stored in the preferences opens on page 1, without a look
  // at its stages.
  if (chapter != engine::PlayerPrefs::GetInt("iChapter")) return;
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  Picross::Chapter* active = catalogue ? catalogue->ActiveChapter() : nullptr;
  if (!active) return;
  for (int page = 0; page < PageCount(); ++page)
    for (const std::string& entry : StagePages::Split(pageInfo[page], ',')) {
      // Entries count stages from 1, the vector from 0. Entries that point past the catalogue's
      // stages are skipped.
      const int idx = std::stoi(entry) - 1;
      if (idx < 0 || idx >= static_cast<int>(active->stages.size())) continue;
      // IsCompleted is for big stages: a small one has no pieces and would call itself done.
      Picross::Stage& stage = active->stages[idx];
      if (!(stage.IsBig() ? stage.IsCompleted() : stage.completed)) {
        gm_->iNowPage = page + 1;
        return;
      }
    }
}

// Puts out every light; the caller lights the current page's dot afterwards.
void ListView::SetPageDot() {
  for (size_t k = 0; k < aDot.size(); ++k) {
    aDot[k]->SetActive(static_cast<int>(k) < PageCount());
    if (aDotOn[k]) aDotOn[k]->SetActive(false);
  }
}

// Of three pages, page 1 disables left and page 3 disables right. With no pages iNowPage is 1 and
// PageCount 0, so both arrows are off.
void ListView::SetPageMoveBtn() {
  if (btnL) btnL->interactable = gm_->iNowPage > 1;
  if (btnR) btnR->interactable = gm_->iNowPage < PageCount();
}

void ListView::LayOutChapter() {
  // Has to come first: the dots and arrows below depend on the pageInfo and iNowPage it sets.
  GetNowPage();
  SetPageDot();
  if (gm_->iNowPage >= 1 && gm_->iNowPage <= static_cast<int>(aDotOn.size()) && aDotOn[gm_->iNowPage - 1])
    aDotOn[gm_->iNowPage - 1]->SetActive(true);
  SetPageMoveBtn();
  // Remembers which chapter is laid out, so reopening the same one keeps its page.
  iChap = gm_->iChapter;
  SetPageContent();
}

void ListView::OnEnable() {
  if (!set_) return;
  ClaimPopup(PopupName::kListView);
  isFading = true;
  // Launching a puzzle does not play sceneOut_, so the list may still be at full size and opacity.
  // The small, invisible start is therefore set by hand.
  rtCont->localScale = {0.5f, 0.5f, 1};
  canvasCont->alpha = 0;
  sceneIn_.Restart();
  if (openOnActiveStage_) {
    openOnActiveStage_ = false;
    LayOutOnActiveStage();
  } else if (iChap != gm_->iChapter) {
    LayOutChapter();
    // The second help page belongs to chapter 1, page 1. Laying out anywhere else clears the flag,
    // so the help is no longer offered.
    if (engine::PlayerPrefs::GetInt("iPopHow2") == 1) {
      if (gm_->iChapter == 1 && gm_->iNowPage == 1) {
        if (auto* help = FindComponentAt<PopupMainHelp>(kPopupMainHelpPath)) help->ShowHelpNum(2);
      } else {
        engine::PlayerPrefs::SetInt("iPopHow2", 0);
      }
    }
  } else if (bBeforePlay) {
    // Same chapter after a launch: page and items still stand, so just the tapped item is
    // refreshed.
    bBeforePlay = false;
    UpdateSavemark();
  }
}

void ListView::OnDisable() {
  // Hidden with the map while a puzzle plays: a pending hand-over must not outlive the list.
  CancelInvoke();
  // Forgets a drag cut off by hiding, so that OnEndDrag ignores an end event that has no new
  // beginning.
  bDragStart = false;
}

void ListView::OpenOnActiveStage() {
  // The list may never have been opened: its activation sets it up and then lays it out here.
  openOnActiveStage_ = true;
  // Activation runs OnEnable, which reads and clears the flag, so the flag has to be set before
  // this.
  gameObject()->SetActive(true);
}

void ListView::LayOutOnActiveStage() {
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  Picross::Chapter* active = catalogue ? catalogue->ActiveChapter() : nullptr;
  Picross::Stage* stage = catalogue ? catalogue->ActiveStage() : nullptr;
  LayOutChapter();
  if (!active || !stage) return;
  // The stage's place in the vector gives its number: the third element is at distance 2 and
  // becomes 3. This needs the active stage to be an element of the active chapter's own vector.
  const int wanted = static_cast<int>(stage - active->stages.data()) + 1;
  for (int page = 0; page < PageCount(); ++page) {
    std::vector<std::string> entries = StagePages::Split(pageInfo[page], ',');
    for (size_t i = 0; i < entries.size(); ++i)
      if (std::stoi(entries[i]) == wanted) {
        if (aDotOn[gm_->iNowPage - 1]) aDotOn[gm_->iNowPage - 1]->SetActive(false);
        gm_->iNowPage = page + 1;
        if (aDotOn[page]) aDotOn[page]->SetActive(true);
        SetPageMoveBtn();
        SetPageContent();
        // The position on the page, not the stage number: stage 7 on page "5,6,7,8" gives 2.
        // UpdateSavemark uses it as an item index.
        iSelIdx = static_cast<int>(i);
      }
  }
  bBeforePlay = false;
}

void ListView::ListShown() {
  isFading = false;
  // The reveal waits until the list has fully appeared, and the items on show must belong to the
  // viewed chapter.
  if (iChap == gm_->iChapter && gm_->bCompleteStage) UpdateCompleteButtonImage();
}

void ListView::ClickPageMove(const std::string& sType) {
  // The test for zero pages also protects the clamp below, whose upper bound must not be less than
  // 1.
  if (MapFading() || isFading || PageCount() == 0) return;
  // Any type other than "R" goes back. "L" on page 1 clamps 0 to 1, so the method returns without
  // sound or animation.
  const int page = std::clamp(gm_->iNowPage + (sType == "R" ? 1 : -1), 1, PageCount());
  if (page == gm_->iNowPage) return;
  PlayEffect("basic_button");
  // The old dot is found through iNowPage, so it must go out before the page number changes.
  if (aDotOn[gm_->iNowPage - 1]) aDotOn[gm_->iNowPage - 1]->SetActive(false);
  gm_->iNowPage = page;
  if (aDotOn[page - 1]) aDotOn[page - 1]->SetActive(true);
  SetPageContent();
  SetPageMoveBtn();
  isFading = true;
  seqPageMove_.Restart();
}

void ListView::OnBeginDrag(engine::PointerEventData& event) {
  if (isFading) return;
  bDragStart = true;
  // Distance counts from where the press began, not from where the drag was recognised.
  iStart = event.pressPosition.x;
}

void ListView::OnEndDrag(engine::PointerEventData& event) {
  if (isFading || !bDragStart) return;
  bDragStart = false;
  // A press at 400 released at 340 gives -60 and turns to the next page; released at 360 it gives
  // -40, under the threshold, and nothing moves.
  const float distance = event.position.x - iStart;
  if (std::abs(distance) < kDragDistance) return;
  if (distance > 0 && gm_->iNowPage > 1)
    ClickPageMove("L");
  else if (distance < 0 && gm_->iNowPage < PageCount())
    ClickPageMove("R");
}

void ListView::ClcikList(int idx, int iSplitIdx) {
  if (MapFading() || isFading) return;
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  if (!catalogue) return;
  PlayEffect("basic_button");
  // Kept for the return from the puzzle, when UpdateSavemark refreshes this item.
  iSelIdx = idx;
  if (iListType == 1) {
    Picross::Stage* stage = listType_2[idx].stageInfo;
    // Big items are built for up to 32 cells, so a stage with 16 pieces ignores cell 20.
    if (!stage || iSplitIdx < 0 || iSplitIdx >= static_cast<int>(stage->splitInfos.size())) return;
    catalogue->SetActiveStage(stage);
    stage->iSelBigSplit = iSplitIdx;
    gm_->v2PuzzleSize = {stage->splitInfos[iSplitIdx].w, stage->splitInfos[iSplitIdx].h};
    gm_->iPuzzleSize = stage->splitInfos[iSplitIdx].w;
  } else {
    Picross::Stage* stage = listType_1[idx].stageInfo;
    if (!stage) return;
    catalogue->SetActiveStage(stage);
    gm_->v2PuzzleSize = {stage->w, stage->h};
    gm_->iPuzzleSize = stage->w;
  }
  isFading = true;
  // Clears the marks of an earlier clear; ListShown would otherwise replay the reveal when the
  // player comes back without solving this puzzle.
  gm_->bCompleteStage = false;
  gm_->bCompleteBigStage = false;
  catalogue->bigCompleteIdx.clear();
  catalogue->GetGameMapData();
  // The map fades and deactivates itself. The list keeps its own active flag, which
  // MainScreen::OnEnable reads on return, and isFading stays raised until the list has been shown
  // again.
  if (mainScreen) mainScreen->GotoPlayScreen();
  ReleasePopup(PopupName::kListView);
  if (ScreenMgr* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Play, false, 0.5f);
  bBeforePlay = true;
}

void ListView::UpdateSavemark() {
  if (iListType == 0) {
    if (iSelIdx < static_cast<int>(listType_1.size()) && listType_1[iSelIdx].stageInfo)
      listType_1[iSelIdx].UpdateSaveMark(*listType_1[iSelIdx].stageInfo);
    return;
  }
  if (iSelIdx >= static_cast<int>(listType_2.size()) || !listType_2[iSelIdx].stageInfo) return;
  Bignfo& item = listType_2[iSelIdx];
  // Refreshes all cells of the big item, not just the piece that was played.
  for (SplitInfo& cell : item.stageBtnList) cell.UpdateSaveMark(*item.stageInfo);
}

// Also runs for the escape key. Raising isFading first keeps a second press from restarting the
// fade.
void ListView::ClickExit() {
  if (isFading || !set_) return;
  isFading = true;
  if (auto* help = FindComponentAt<PopupMainHelp>(kPopupMainHelpPath)) help->CloseWithList();
  ReleasePopup(PopupName::kListView);
  PlayEffect("basic_button");
  sceneOut_.Restart();
}

void ListView::ListHidden() {
  ReleasePopup(PopupName::kListView);
  if (mainScreen) {
    // Slides back the buttons that were moved away when the list opened; the move is relative, so
    // each hide needs one show.
    mainScreen->SetBtnStoryShow(true);
    mainScreen->ShowWaitingStepHelp();
  }
  isFading = false;
  gameObject()->SetActive(false);
}

// Closes the list and opens the chapter dialog together: the dialog is activated at once, while
// ListHidden follows when the 0.2 s fade ends.
void ListView::ShowNextOut() {
  ReleasePopup(PopupName::kListView);
  sceneOut_.Restart();
  if (engine::World::HasCurrent())
    if (engine::GameObject* dialog = engine::World::Current().FindByPath(kPopupOpenChapterPath))
      dialog->SetActive(true);
}
