// Drawing the stage list's page and revealing a newly cleared item.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/list_view.h"
#include "game/browser/main_screen.h"
#include "game/browser/stage_pages.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"

namespace tw = engine::tween;

// iNowPage counts from 1, so it is checked against 1 to PageCount() before one is taken off for
// the index. Outside that range, or without the manager, the result is empty and SetPageContent
// leaves the page hidden.
std::vector<std::string> ListView::PageEntries() const {
  if (!gm_ || gm_->iNowPage < 1 || gm_->iNowPage > PageCount()) return {};
  return StagePages::Split(pageInfo[gm_->iNowPage - 1], ',');
}

void ListView::SetPageContent() {
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  Picross::Chapter* chapter = catalogue ? catalogue->ActiveChapter() : nullptr;
  // The old holder is hidden under the old iListType, before a branch below may change it. An
  // early return therefore leaves no holder half drawn on screen; the new one is shown only at the
  // end.
  if (obLists[iListType]) obLists[iListType]->SetActive(false);
  const std::vector<std::string> entries = PageEntries();
  if (!chapter || entries.empty()) return;
  auto stageAt = [chapter](const std::string& entry) -> Picross::Stage* {
    // Entries are stage numbers counted from 1, so "5" is stages[4]. A number beyond the chapter
    // gives null and its item is not drawn.
    const int idx = std::stoi(entry) - 1;
    return idx >= 0 && idx < static_cast<int>(chapter->stages.size()) ? &chapter->stages[idx] : nullptr;
  };
  // The entry count alone picks the layout: exactly kNormalPageSize entries make a normal page,
  // any other count a big one.
  if (static_cast<int>(entries.size()) == StagePages::kNormalPageSize) {
    iListType = 0;
    for (size_t i = 0; i < listType_1.size() && i < entries.size(); ++i) {
      if (Picross::Stage* stage = stageAt(entries[i]))
        listType_1[i].Draw(*stage, std::stoi(entries[i]) - 1, entries[i], fbWhiteAlphaEnd, fbWhiteAlphaIni);
    }
  } else {
    iListType = 1;
    for (Bignfo& item : listType_2) item.ResetClearLine();
    Picross::Stage* first = stageAt(entries[0]);
    if (!first) return;
    // The first stage sets the cell size for the whole page. Clamping the rows to 1 to 4 also
    // keeps the index into the four aBigBoxSize values in range.
    const int columns = std::clamp(first->xCount, 1, 8);
    const int rows = std::clamp(first->yCount, 1, 4);
    // With the default sizes, 3 columns by 2 rows take 100 a cell, giving 300 by 200, and 2 by 4
    // take 60, giving 120 by 240. A lone stage of one row gets 120 a cell instead.
    const float e = entries.size() == 1 && rows == 1 ? 120.0f : aBigBoxSize[rows - 1];
    if (gridLay2) gridLay2->cellSize = {e * static_cast<float>(columns), e * static_cast<float>(rows)};
    for (size_t b = 0; b < listType_2.size(); ++b) {
      const bool shown = b < entries.size();
      if (listType_2[b].rtBig) listType_2[b].rtBig->gameObject()->SetActive(shown);
      if (!shown) continue;
      if (Picross::Stage* stage = stageAt(entries[b]))
        listType_2[b].Draw(*stage, std::stoi(entries[b]) - 1, columns, rows, e, fbWhiteAlphaEnd, fbWhiteAlphaIni);
    }
  }
  if (obLists[iListType]) obLists[iListType]->SetActive(true);
}

// Assigns the whole colour, alpha included, so a backing left at another strength by a fade goes
// back to colorW[1].
void ListView::ChangePuzzleBgColor() {
  for (NormalInfo& item : listType_1)
    if (item.bgWhite) item.bgWhite->color = colorW[1];
  for (Bignfo& item : listType_2) {
    if (item.bgWhite) item.bgWhite->color = colorW[1];
    for (SplitInfo& cell : item.stageBtnList)
      if (cell.bgWhite) cell.bgWhite->color = colorW[1];
  }
}

void ListView::UpdateCompleteButtonImage() {
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  if (!catalogue) return;
  isFading = true;
  engine::Sequence seq = engine::Sequence::Create().AppendInterval(0.5f);
  const bool bigPage = iListType == 1;
  Bignfo* big = bigPage && iSelIdx < static_cast<int>(listType_2.size()) ? &listType_2[iSelIdx] : nullptr;
  NormalInfo* normal = !bigPage && iSelIdx < static_cast<int>(listType_1.size()) ? &listType_1[iSelIdx] : nullptr;
  const bool wholeBig = big && big->stageInfo && gm_->bCompleteBigStage;

  if (big && big->stageInfo) {
    std::vector<SplitInfo*> cells;
    for (int c : catalogue->bigCompleteIdx)
      if (c >= 0 && c < static_cast<int>(big->stageBtnList.size())) cells.push_back(&big->stageBtnList[c]);
    for (SplitInfo* cell : cells) {
      ShowPicture(cell->stageImage, catalogue->GetStageTexture(*big->stageInfo, cell->iSplitIdx), 0);
      if (cell->sizeText) tw::Fade(cell->sizeText, 0, 0.2f);
      if (cell->saveMark) cell->saveMark->SetActive(false);
      SetAlpha(cell->bgWhite, 0);
      SetAlpha(cell->bgWhite2, 0);
    }
    // The first tween is appended and the rest joined to it, so the cells change together.
    // Separate loops keep the order: every backing first, then every picture.
    for (size_t k = 0; k < cells.size(); ++k) {
      engine::Tween t = tw::Fade(cells[k]->bgWhite, fbWhiteAlphaEnd, 0.1f);
      k == 0 ? seq.Append(t) : seq.Join(t);
    }
    for (size_t k = 0; k < cells.size(); ++k) {
      engine::Tween t = tw::Fade(cells[k]->stageImage, 1, fDelayAni);
      k == 0 ? seq.Append(t) : seq.Join(t);
    }
  } else if (normal && normal->stageInfo) {
    ShowPicture(normal->stageImage, catalogue->GetStageTexture(*normal->stageInfo), 0);
    if (normal->nameText) normal->nameText->text = normal->stageInfo->name2[Utility::GetLanguage()];
    SetAlpha(normal->nameText, 0);
    if (normal->sizeText) tw::Fade(normal->sizeText, 0, 0.2f);
    if (normal->saveMark) normal->saveMark->SetActive(false);
    SetAlpha(normal->bgWhite, 0);
    SetAlpha(normal->bgWhite2, 0);
    seq.Append(tw::Fade(normal->bgWhite, fbWhiteAlphaEnd, 0.1f)).Join(tw::Fade(normal->nameText, 1, fDelayAni));
  }

  if (wholeBig) {
    seq.AppendInterval(0.2f);
    // These settings apply while the sequence is being built, not after its interval, so the new
    // parts must start at alpha 0 or they would show over the cells too early.
    ShowPicture(big->completedImage, catalogue->GetStageTexture(*big->stageInfo), 0);
    big->SetNameText();
    SetAlpha(big->nameText, 0);
    if (big->bgWhite) {
      big->bgWhite->gameObject()->SetActive(true);
      big->bgWhite->color.a = 0;
    }
    seq.Append(tw::Fade(big->cgStageButtonHolder, 0, 0.4f))
        .Join(tw::Fade(big->nameText, 1, 0.4f))
        .Join(tw::Fade(big->bgWhite, fbWhiteAlphaEnd, 0.4f));
  }

  // The callback keeps pointers into listType_1 and listType_2, so neither vector may be resized
  // while the reveal plays.
  seq.OnComplete([this, normal, big, wholeBig] {
    if (normal) {
      normal->ClearLineEffect();
      tw::Fade(normal->stageImage, 1, 0.4f);
    }
    if (wholeBig) {
      tw::Fade(big->completedImage, 1, 0.4f);
      if (big->cgLineC) big->cgLineC->gameObject()->SetActive(false);
      if (big->cgLineR) big->cgLineR->gameObject()->SetActive(false);
      big->ClearLineEffect();
    }
    if (mainScreen) mainScreen->ChangeProgressStep();
    // Left set, this flag would make MainScreen::OnEnable open the list for another reveal.
    // bCompleteChapter stays set here because MainScreen::SetChapterInfo still needs it and clears
    // it.
    gm_->bCompleteStage = false;
    gm_->bCompleteBigStage = false;
    if (Picross::PicrossMgr* mgr = Picross::PicrossMgr::Instance()) mgr->bigCompleteIdx.clear();
    if (gm_->bCompleteChapter) {
      // The list keeps the back key (and stays busy) until the chapter dialog takes over, so
      // nothing can open the exit dialog in between.
      Invoke("ShowNextOut", 2.5f, [this] { ShowNextOut(); });
    } else {
      isFading = false;
    }
  });
}
