/*
 * Fills the items of the stage list from catalogue records and stored progress. Bind looks up an
 * item's parts and must come before Draw, which is called again as views are reused and so sets
 * hidden parts as well as shown ones. A cleared item shows its picture; an uncleared small stage
 * or cell shows a text or, when a play state is saved, the save mark in its place. UpdateSaveMark
 * refreshes just that pair. A big stage lets each cell view draw its own piece, then shows either
 * the grid or the finished picture.
 */
#include "game/browser/list_items.h"

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/browser_paths.h"
#include "game/browser/template_series.h"
#include "game/catalogue/chapter.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/progress/game_manager.h"
#include "game/shell/sound_mgr.h"

namespace tw = engine::tween;

namespace {

// A part the item's scene must have; a missing one is named in the log.
template <class T>
T* Part(engine::GameObject* host, const char* path) {
  // A missing part comes back as nullptr and does not stop the bind; the drawing code tests each
  // pointer before using it.
  T* part = engine::FindPart<T>(host, path);
  if (!part) engine::Log::Warning(std::string("stage list item ") + (host ? host->Path() : "?") + " has no " + path);
  return part;
}

void SetShown(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

// Width comes first: 15 and 10 give "15x10".
std::string SizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

// With the stored chapter at 5, everything in chapter 3 shows as cleared whatever its record says,
// while in chapter 5 the record decides. Without a GameManager only the record counts.
bool ItemCleared(bool recordCompleted) {
  GameManager* gm = GameManager::Instance();
  return recordCompleted || (gm && gm->iChapter < engine::PlayerPrefs::GetInt("iChapter"));
}

// Slot 12 is looked up under "sSaveData_12". An empty text counts as no save.
bool HasSave(int clearIdx) { return !engine::PlayerPrefs::GetString("sSaveData_" + std::to_string(clearIdx)).empty(); }

// Changes only the alpha and leaves the tint alone. Null is skipped, so an item with a missing
// part can still be drawn.
void SetAlpha(engine::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

void SetAlpha(engine::Text* text, float alpha) {
  if (text) text->color.a = alpha;
}

void ShowPicture(engine::Image* image, const engine::PicturePtr& picture, float alpha) {
  if (!image) return;
  // The sprite is passed on even when it is null, so a reused item does not hold on to the picture
  // of the stage it showed before.
  image->SetSprite(picture);
  image->color.a = picture ? alpha : 0;
}

// The rect and the canvas group are tested separately later, because the flash object may exist
// without a CanvasGroup.
void ClearLine::Bind(engine::GameObject* flash) {
  rtLine2 = flash ? &flash->rectTransform() : nullptr;
  cgLine2 = flash ? flash->GetComponent<engine::CanvasGroup>() : nullptr;
}

void ClearLine::ResetClearLine() {
  if (rtLine2) rtLine2->localScale = {1, 1, 1};
  if (cgLine2) cgLine2->alpha = 0;
}

void ClearLine::ClearLineEffect() {
  PlayEffect("New_Chapter");
  // A flash leaves the line enlarged to 1.3, so it is put back to scale 1 first; otherwise a
  // second flash would have nothing left to grow. The fade outlasts the growth by 0.2 s, so the
  // line is still vanishing when it reaches full size.
  ResetClearLine();
  if (cgLine2) cgLine2->alpha = 1;
  if (rtLine2) tw::Scale(rtLine2, 1.3f, 0.4f);
  if (cgLine2) tw::Fade(cgLine2, 0, 0.6f);
}

void NormalInfo::Bind(engine::GameObject* item, int nameFontSize) {
  host = item;
  nameText = Part<engine::Text>(item, "TxtName");
  sizeText = Part<engine::Text>(item, "TxtSize");
  infoTxt = Part<engine::Text>(item, "TxtInfo");
  saveMark = Part<engine::GameObject>(item, "SaveIcon");
  stageImage = Part<engine::Image>(item, "StageImage");
  bgWhite = Part<engine::Image>(item, "BgWhite");
  bgWhite2 = Part<engine::Image>(item, "BgWhite2");
  line.Bind(Part<engine::GameObject>(item, "BgLine2"));
  // The same size goes into the resize limit, so that text fitted to its box does not grow past
  // it.
  if (nameText) nameText->fontSize = nameText->resizeTextMaxSize = nameFontSize;
}

void NormalInfo::Draw(Picross::Stage& stage, int stageIdx, const std::string& entry, float alphaEnd, float alphaIni) {
  // The view is reused for other stages, so what remains of an earlier flash must be removed.
  ResetClearLine();
  iStageIdx = stageIdx;
  // Keeps the address, not a copy: the stage has to stay where it is for as long as this view
  // refers to it.
  stageInfo = &stage;
  if (infoTxt) infoTxt->text = entry;
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  if (ItemCleared(stage.completed)) {
    SetAlpha(bgWhite, alphaEnd);
    SetAlpha(bgWhite2, 0);
    // Without a catalogue the picture is null, and ShowPicture then makes the image transparent.
    ShowPicture(stageImage, catalogue ? catalogue->GetStageTexture(stage) : nullptr, 1);
    if (nameText) nameText->text = stage.name2[Utility::GetLanguage()];
    SetAlpha(nameText, 1);
    SetAlpha(sizeText, 0);
    SetShown(saveMark, false);
    return;
  }
  SetAlpha(bgWhite, 0);
  SetAlpha(bgWhite2, alphaIni);
  if (nameText) nameText->text = "?";
  SetAlpha(nameText, 1);
  SetAlpha(stageImage, 0);
  if (sizeText) sizeText->text = SizeText(stage.w, stage.h);
  // The size text and the save mark exclude each other: a 15x10 stage shows "15x10" until it has a
  // save, then the mark instead.
  const bool saved = HasSave(stage.iClearIdx);
  SetAlpha(sizeText, saved ? 0 : 1);
  SetShown(saveMark, saved);
}

void NormalInfo::UpdateSaveMark(const Picross::Stage& stage) {
  // A cleared item shows neither the size nor the mark, so there is nothing to refresh, and going
  // on could bring one of them back.
  if (ItemCleared(stage.completed)) return;
  const bool saved = HasSave(stage.iClearIdx);
  SetAlpha(sizeText, saved ? 0 : 1);
  SetShown(saveMark, saved);
}

void SplitInfo::Bind(engine::GameObject* cell, int index) {
  goHost = cell;
  iSplitIdx = index;
  sizeText = Part<engine::Text>(cell, "TxtSize");
  saveMark = Part<engine::GameObject>(cell, "SaveIcon");
  stageImage = Part<engine::Image>(cell, "StageImage");
  bgWhite = Part<engine::Image>(cell, "BgWhite");
  bgWhite2 = Part<engine::Image>(cell, "BgWhite2");
}

void SplitInfo::Draw(Picross::Stage& stage, float alphaEnd, float alphaIni) {
  // There is no range check here: iSplitIdx must be below the number of pieces, which Bignfo::Draw
  // tests before it calls.
  const Picross::SplitInfo& piece = stage.splitInfos[iSplitIdx];
  // Despite its name this text holds the piece's number, counted from 1: index 0 shows "1".
  if (sizeText) sizeText->text = std::to_string(iSplitIdx + 1);
  // Each piece has its own completed flag and clear slot, so a big stage can show finished and
  // unfinished cells side by side.
  if (ItemCleared(piece.completed)) {
    Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
    ShowPicture(stageImage, catalogue ? catalogue->GetStageTexture(stage, iSplitIdx) : nullptr, 1);
    SetAlpha(bgWhite, alphaEnd);
    SetAlpha(bgWhite2, 0);
    SetAlpha(sizeText, 0);
    SetShown(saveMark, false);
  } else {
    SetAlpha(bgWhite, 0);
    SetAlpha(bgWhite2, alphaIni);
    SetAlpha(stageImage, 0);
    const bool saved = HasSave(piece.iClearIdx);
    SetAlpha(sizeText, saved ? 0 : 1);
    SetShown(saveMark, saved);
  }
  // An earlier stage with fewer pieces may have hidden this cell, so it is switched on again.
  SetShown(goHost, true);
}

void SplitInfo::UpdateSaveMark(const Picross::Stage& stage) {
  // Unlike Draw, this can be called on a cell beyond the stage's pieces, which has no record to
  // look up.
  if (iSplitIdx >= static_cast<int>(stage.splitInfos.size())) return;
  const Picross::SplitInfo& piece = stage.splitInfos[iSplitIdx];
  if (ItemCleared(piece.completed)) return;
  const bool saved = HasSave(piece.iClearIdx);
  SetAlpha(sizeText, saved ? 0 : 1);
  SetShown(saveMark, saved);
}

void Bignfo::Bind(engine::GameObject* item, int nameFontSize) {
  rtBig = item ? &item->rectTransform() : nullptr;
  engine::GameObject* cells = Part<engine::GameObject>(item, "StageBtns");
  gridLayout = cells ? cells->GetComponent<engine::GridLayoutGroup>() : nullptr;
  cgStageButtonHolder = cells ? cells->GetComponent<engine::CanvasGroup>() : nullptr;
  // BgLineS_C holds the lines between rows, which Draw places along y, and BgLineS_R those between
  // columns, placed along x.
  engine::GameObject* rowLines = Part<engine::GameObject>(item, "BgLineS_C");
  engine::GameObject* columnLines = Part<engine::GameObject>(item, "BgLineS_R");
  cgLineC = rowLines ? rowLines->GetComponent<engine::CanvasGroup>() : nullptr;
  cgLineR = columnLines ? columnLines->GetComponent<engine::CanvasGroup>() : nullptr;
  // Emptied first so that binding again replaces the lines instead of adding to them.
  line_c.clear();
  line_r.clear();
  // A grid has one inner line fewer than it has rows or columns, so 4 rows need 3 lines and 8
  // columns need 7.
  for (engine::GameObject* u : TemplateSeries(rowLines, "U", 3)) line_c.push_back(&u->rectTransform());
  for (engine::GameObject* u : TemplateSeries(columnLines, "U", 7)) line_r.push_back(&u->rectTransform());
  bgWhite = Part<engine::Image>(item, "BgWhite");
  completedImage = Part<engine::Image>(item, "CompletedImage");
  nameText = Part<engine::Text>(item, "TxtName");
  infoTxt = Part<engine::Text>(item, "TxtInfo");
  line.Bind(Part<engine::GameObject>(item, "BgLineBig2"));
  if (nameText) nameText->fontSize = nameText->resizeTextMaxSize = nameFontSize;
  stageBtnList.clear();
  std::vector<engine::GameObject*> series = TemplateSeries(cells, "StageBtn", kCells);
  for (size_t c = 0; c < series.size(); ++c) {
    stageBtnList.emplace_back();
    // A cell's position in the series becomes its iSplitIdx, which ties it to the piece with that
    // index for good.
    stageBtnList.back().Bind(series[c], static_cast<int>(c));
  }
}

void Bignfo::Draw(Picross::Stage& stage, int stageIdx, int columns, int rows, float e, float alphaEnd, float alphaIni) {
  iStageIdx = stageIdx;
  stageInfo = &stage;
  if (gridLayout) {
    // The column count is fixed, so the grid fills a row with that many cells before it starts the
    // next.
    gridLayout->cellSize = {e, e};
    gridLayout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    gridLayout->constraintCount = columns;
  }
  for (size_t k = 0; k < line_c.size(); ++k) {
    const bool shown = static_cast<int>(k) + 1 < rows;
    line_c[k]->gameObject()->SetActive(shown);
    line_c[k]->anchoredPosition.y = shown ? -e * static_cast<float>(k + 1) : 0;
  }
  for (size_t k = 0; k < line_r.size(); ++k) {
    // The same rule along x: 3 columns of edge 100 put lines at 100 and 200 and hide the remaining
    // five.
    const bool shown = static_cast<int>(k) + 1 < columns;
    line_r[k]->gameObject()->SetActive(shown);
    line_r[k]->anchoredPosition.x = shown ? e * static_cast<float>(k + 1) : 0;
  }
  const int pieces = static_cast<int>(stage.splitInfos.size());
  // With 6 pieces, cells 0 to 5 are drawn and the other 26 are hidden, including any that an
  // earlier, larger stage had switched on.
  for (SplitInfo& cell : stageBtnList) {
    if (cell.iSplitIdx < pieces)
      cell.Draw(stage, alphaEnd, alphaIni);
    else
      SetShown(cell.goHost, false);
  }
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  const bool cleared = ItemCleared(stage.completed);
  // The finished picture is shown whole, so the lines that divide it into pieces go away.
  if (cgLineC) cgLineC->gameObject()->SetActive(!cleared);
  if (cgLineR) cgLineR->gameObject()->SetActive(!cleared);
  if (cleared) {
    ShowPicture(completedImage, catalogue ? catalogue->GetStageTexture(stage) : nullptr, 1);
    // The cells have been drawn above in either case; their common group makes them invisible at
    // once, without touching them one by one.
    if (cgStageButtonHolder) cgStageButtonHolder->alpha = 0;
    // Relies on stageInfo, which was set at the top of Draw.
    SetNameText();
    SetAlpha(nameText, 1);
    if (bgWhite) {
      bgWhite->gameObject()->SetActive(true);
      bgWhite->color.a = alphaEnd;
    }
  } else {
    SetAlpha(completedImage, 0);
    if (cgStageButtonHolder) cgStageButtonHolder->alpha = 1;
    if (nameText) nameText->text = "?";
    SetAlpha(nameText, 1);
    if (bgWhite) bgWhite->gameObject()->SetActive(false);
  }
  // The size is taken from the first piece, hence the test for at least one. Stage 12 with 15 x 15
  // pieces reads "12  [15x15]".
  if (infoTxt && pieces > 0)
    infoTxt->text =
        std::to_string(stage.index) + "  [" + SizeText(stage.splitInfos[0].w, stage.splitInfos[0].h) + "]";
}

// Puts up the real name without asking whether the stage is cleared, so that is for the caller to
// decide. It does nothing before the first Draw, when stageInfo is still null.
void Bignfo::SetNameText() {
  if (nameText && stageInfo) nameText->text = stageInfo->name2[Utility::GetLanguage()];
}
