// The board's views: the pools made once, their layout for a puzzle size, the grid lines, the
// drawing of one cell, and the screen's animations.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/catalogue/picross_mgr.h"
#include "game/play/board_cells.h"
#include "game/play/board_geometry.h"
#include "game/play/key_pad_event.h"
#include "game/play/life_mode_note.h"
#include "game/play/line_clear_effect.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"
#include "game/play/repeated_views.h"
#include "game/progress/game_manager.h"
#include "game/results/complete_screen.h"
#include "game/results/popup_pause.h"
#include "game/results/popup_set.h"
#include "game/services/max_ad_manager.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"
#include "game/workshop/workshop_play.h"

using engine::GameObject;
using engine::Vec2;

// Builds the board's views once, fits them to each puzzle and draws the play state on them.
// BuildViewPools collects enough labels, lines and cells for the largest board and then records
// the scene's own measurements; LayoutViews places what the current puzzle needs and hides spare
// clue slots and lines, so the sizes and layout_ must be set first. Drawing a cell goes through
// drawDotX, which numbers cells row by row. The screen's fades are sequences built once, held in
// this struct and restarted on demand.
struct PlayScreen::Animations {
  engine::Sequence entrance, exit, clearFade;
};

PlayScreen::PlayScreen() : anim_(std::make_unique<Animations>()) {}
// Defaulted here rather than in the class, because unique_ptr can delete Animations only where the
// struct is fully defined.
PlayScreen::~PlayScreen() = default;

namespace {

constexpr int kMaxLines = 20;  // rows or columns of the largest board

// A child found at construction; a missing one is reported once and left out.
GameObject* Child(const GameObject* root, const std::string& path) {
  GameObject* found = root->Find(path);
  if (!found) engine::Log::Warning("PlayScreen: " + root->Path() + "/" + path + " not found");
  return found;
}

// A null object passes through without a warning, since Child has already reported it; only an
// object lacking the component is reported here.
template <class T>
T* ComponentOf(GameObject* object) {
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (object && !component) engine::Log::Warning("PlayScreen: " + object->Path() + " has no " + T::kTypeName);
  return component;
}

template <class T>
T* ChildComponent(const GameObject* root, const std::string& path) {
  return ComponentOf<T>(Child(root, path));
}

// A clue whose numbers would shrink under the clue size to fit their band (a two-digit number
// above a narrow column, many numbers beside a row) is laid out wider and drawn narrowed back into
// its place instead, down to half its width, so its digits keep their height. `inset` is how
// much narrower than its slot the label is.
void FitClueWidth(engine::Text& label, float inset) {
  engine::RectTransform& rt = label.rectTransform();
  // Undoes the widening of an earlier fit, so the place is measured afresh for the new text.
  rt.sizeDelta = {inset, rt.sizeDelta.y};
  float place = rt.rect().width, natural = label.preferredWidth();
  // With a place of 40 and text 50 wide, condense is 0.8: the label is laid out 50 wide, 10 more
  // than its place, and drawn at 0.8, which brings it back to 40. Text that already fits keeps a
  // scale of 1.
  float condense = natural > place ? std::max(kMostCondensed, place / natural) : 1;
  rt.localScale = {condense, 1, 1};
  rt.sizeDelta = {inset + place / condense - place, rt.sizeDelta.y};
}

// The group must not be null; callers test it first. The tween works through a raw pointer, so it
// is linked to the group's object.
engine::Tween FadeGroup(engine::CanvasGroup* group, float to, float duration) {
  return engine::tween::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                                  duration)
      .SetLink(group->gameObject());
}

}  // namespace

void PlayScreen::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("iOneHandMode", iOneHandMode);
  fields.Add("fAniScene", fAniScene);
  fields.Add("fGameClearAniDelay", fGameClearAniDelay);
  fields.Add("fDelayAniGap", fDelayAniGap);
  fields.Add("textColorOn", textColorOn);
  fields.Add("textColorOff", textColorOff);
  fields.Add("textColorTwo", textColorTwo);
  fields.Add("endGroup", endGroup);
  fields.Add("completeScreen", completeScreen);
  fields.Add("popupPause", popupPause);
  fields.Add("popupSet", popupSet);
}

// Meant to run once: the pools are appended to without being cleared, so a second call would
// double them.
void PlayScreen::BuildViewPools() {
  GameObject* self = gameObject();
  tHintNum = ChildComponent<engine::Text>(self, "PlayBtns/BtnHint/BgNum/TextNum");
  tStageNum = ChildComponent<engine::Text>(self, "TopMenu/TxtStage");
  goBoard = Child(self, "Board");
  goBoardPos = Child(self, "Board/BgColor");
  auto clueSlots = [&](const char* parent, const char* name, std::vector<engine::Image*>& slots,
                       std::vector<engine::Text*>& labels) {
    auto named = [name](int i) { return name + std::to_string(i); };
    for (GameObject* slot : RepeatedChildren(Child(self, parent), named, kMaxLines)) {
      slots.push_back(ComponentOf<engine::Image>(slot));
      labels.push_back(ChildComponent<engine::Text>(slot, "NumText"));
    }
    // Padding with null keeps 20 entries even when the scene has fewer slots, so loops up to 20
    // and reads of leftText[0] stay in range and need only a null test.
    slots.resize(kMaxLines, nullptr);
    labels.resize(kMaxLines, nullptr);
  };
  clueSlots("Board/Topnums", "UpNum", listUpNum, upText);
  clueSlots("Board/Leftnums", "LeftNum", listLeftNum, leftText);
  upFlash.resize(20);
  leftFlash.resize(20);
  auto makeLines = [&](const char* parentPath, std::vector<GameObject*>& lines) {
    GameObject* parent = Child(self, parentPath);
    if (!parent || parent->childCount() == 0) return;
    GameObject* templ = parent->GetChild(0);
    lines.push_back(templ);
    for (int i = 1; i <= 20; ++i) lines.push_back(GameObject::Instantiate(*templ, parent));
  };
  makeLines("Board/HLines", gridLineH);
  makeLines("Board/VLines", gridLineV);
  goSel = Child(self, "Board/SelectCell");
  rtS = goSel ? &goSel->rectTransform() : nullptr;
  lineX = Child(self, "Board/NowLineUp");
  rtX = lineX ? &lineX->rectTransform() : nullptr;
  lineY = Child(self, "Board/NowLineLeft");
  rtY = lineY ? &lineY->rectTransform() : nullptr;
  goSelNum = Child(self, "Board/SelnumSum");
  textSelNum = ChildComponent<engine::Text>(self, "Board/SelnumSum/TextNum");
  if (goSelNum) goSelNum->SetActive(false);
  playBtns = ChildComponent<PlayBtns>(self, "PlayBtns");
  if (playBtns) keypadKeys = playBtns->gameObject()->GetComponentsInChildren<KeyPadEvent>(true);
  goLife = Child(self, "Life");
  if (goLife)
    for (GameObject* heart : goLife->children()) lifes.push_back(heart);
  // The full heart's picture is taken from the scene, which has to happen before ShowHearts starts
  // swapping sprites.
  if (auto* first = lifes.empty() ? nullptr : lifes[0]->GetComponent<engine::Image>()) heartFull = first->sprite();
  heartEmpty = engine::Pictures::Load("ui/play/heart_empty.png");
  lifeNote = ChildComponent<LifeModeNote>(self, "LifeNote");

  goBoardEffect = Child(self, "BoardEffect");
  auto strips = [](GameObject* parent, const char* name, int count, auto& into) {
    auto named = [name](int i) { return name + std::to_string(i); };
    for (GameObject* strip : RepeatedChildren(parent, named, count))
      if (auto* effect = ComponentOf<LineClearEffect>(strip)) into.push_back(effect);
  };
  // Ten strips each way cover the lines one action can complete at once.
  strips(goBoardEffect, "LineX_", 10, rtLineX);
  strips(goBoardEffect, "LineY_", 10, rtLineY);
  if (completeScreen) strips(Child(completeScreen->gameObject(), "BoardEffect"), "LineX_", kMaxLines, rtLineX2);

  GameObject* cells = Child(self, "Board/Blocks");
  gridBlock = cells ? cells->GetComponent<engine::GridLayoutGroup>() : nullptr;
  boardCells = ComponentOf<BoardCells>(cells);
  if (boardCells && boardCells->ReadPattern()) {
    // The holder keeps a child per cell of the largest board, the pattern first and empty stand-ins
    // after it, so its child count still tells what the board can hold.
    for (int k = cells->childCount(); k < BoardCells::kMaxCells; ++k) GameObject::Create("Cell", cells)->SetActive(false);
  }
  // One pop animation per cell, under the same index as the cell, so drawDotX can stop just that
  // one.
  cellPops.resize(BoardCells::kMaxCells);

  if (GameObject* top = Child(self, "TopMenu")) {
    rtTopMenu = &top->rectTransform();
    cgTopMenu = top->GetComponent<engine::CanvasGroup>();
    // The resting height is noted before any slide moves the menu; SetBtnInOutAni starts from an
    // offset to it and ends on it. The button bar below is treated the same way.
    topMenuRestY_ = rtTopMenu->anchoredPosition.y;
  }
  if (playBtns) {
    rtPlayBtns = &playBtns->rectTransform();
    cgPlayBtns = playBtns->GetComponent<engine::CanvasGroup>();
    playBtnsRestY_ = rtPlayBtns->anchoredPosition.y;
  }
  if (completeScreen) completeScreen->SetIniAni();
  // Comes last because it reads the labels found above, and before any layout has changed the
  // sizes it records.
  ReadBoardFrame();
}

// The usual board as the scene lays it out; a puzzle's layout starts from it.
void PlayScreen::ReadBoardFrame() {
  frame_.designWidth = engine::Canvas::kDesignSize.x;
  if (goBoard) {
    const engine::RectTransform& rt = goBoard->rectTransform();
    frame_.gridLeft = rt.anchoredPosition.x;
    // Vertical positions are negative going down, so the sign is turned to keep a plain distance
    // from the top. PlaceBoard turns it back.
    frame_.gridTop = -rt.anchoredPosition.y;
    frame_.gridSize = rt.sizeDelta.x;
  }
  if (const GameObject* band = Child(gameObject(), "Board/Leftnums")) {
    frame_.rowBand = band->rectTransform().sizeDelta.x;
    // The band lies to the left of the grid, at a negative x, so the negated position is the gap
    // between them.
    frame_.rowGap = -band->rectTransform().anchoredPosition.x;
  }
  if (const GameObject* band = Child(gameObject(), "Board/Topnums")) {
    frame_.columnBand = band->rectTransform().sizeDelta.y;
    frame_.columnGap = band->rectTransform().anchoredPosition.y;
  }
  // A label smaller than its slot has a negative sizeDelta; the insets are kept as positive widths
  // and negated again when SetClueLabel uses them.
  if (leftText[0]) frame_.rowInset = -leftText[0]->rectTransform().sizeDelta.x;
  if (upText[0]) {
    frame_.columnInset = -upText[0]->rectTransform().sizeDelta.y;
    frame_.columnLabelInset = -upText[0]->rectTransform().sizeDelta.x;
    frame_.columnLineSpacing = upText[0]->lineSpacing;
  }
  if (const GameObject* area = Child(gameObject(), "Board/ClickArea"))
    clickBeyond_ = area->rectTransform().sizeDelta - Vec2{frame_.gridSize, frame_.gridSize};
  if (goLife) lifeRestX_ = goLife->rectTransform().anchoredPosition.x;
  if (lifeNote) lifeNoteRestX_ = lifeNote->rectTransform().anchoredPosition.x;
}

void PlayScreen::LayoutViews() {
  // Runs first, as the highlights further down are sized from the clue bands it resizes.
  PlaceBoard();
  CreateLine(iRow, iCol, iCellSize);
  float cs = static_cast<float>(iCellSize);
  for (int i = 0; i < 20; ++i) {
    bool top = i < iRow, left = i < iCol;
    if (listUpNum[i]) {
      listUpNum[i]->gameObject()->SetActive(top);
      auto& rt = listUpNum[i]->rectTransform();
      // Column slots step to the right and row slots step down: with cells of 40, slot 3 stands at
      // x 120 above the board or at y -120 beside it.
      rt.anchoredPosition = {i * cs, rt.anchoredPosition.y};
      rt.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, cs);
      rt.SetSizeWithCurrentAnchors(engine::Axis::Vertical, layout_.columnBand);
    }
    if (listLeftNum[i]) {
      listLeftNum[i]->gameObject()->SetActive(left);
      auto& rt = listLeftNum[i]->rectTransform();
      rt.anchoredPosition = {rt.anchoredPosition.x, -i * cs};
      rt.SetSizeWithCurrentAnchors(engine::Axis::Vertical, cs);
      rt.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, layout_.rowBand);
    }
    // The clue size is what a label measures itself at before it fits its band.
    if (top && upText[i]) {
      upText[i]->resizeTextMaxSize = upText[i]->fontSize = clueMaxFontSize;
      upText[i]->lineSpacing = layout_.columnLineSpacing;
    }
    if (left && leftText[i]) {
      leftText[i]->resizeTextMaxSize = leftText[i]->fontSize = clueMaxFontSize;
      // A row's label is as tall as a line of its numbers, over the row's own height, so the
      // numbers of a small row keep the clue size (the digits stay inside the row).
      auto& rt = leftText[i]->rectTransform();
      float line = engine::Fonts::Metrics().LineHeight(leftText[i]->font, static_cast<float>(clueMaxFontSize));
      rt.sizeDelta = {rt.sizeDelta.x, std::max(0.0f, line - cs)};
    }
  }

  // One pixel per cell, at least 1 by 1 so that an empty size still makes a valid picture. Point
  // filtering keeps the pixels' edges sharp when enlarged.
  texDot2 = std::make_shared<engine::Picture>(std::max(iRow, 1), std::max(iCol, 1));
  texDot2->filterMode = engine::FilterMode::Point;

  selSize_ = {cs + 4, cs + 4};
  if (rtS) rtS->SetSize(selSize_);
  // The cursor's line highlights reach across the whole clue band beside the board.
  const GameObject* topBand = Child(gameObject(), "Board/Topnums");
  const GameObject* leftBand = Child(gameObject(), "Board/Leftnums");
  if (rtX && topBand) {
    const engine::RectTransform& band = topBand->rectTransform();
    // Adds the gap and the band's height, less the highlight's own offset: a gap of 6 and a band
    // of 200 give 206 for a highlight at 0.
    rtX->SetSize({cs, band.anchoredPosition.y + band.sizeDelta.y - rtX->anchoredPosition.y});
  }
  if (rtY && leftBand) {
    const engine::RectTransform& band = leftBand->rectTransform();
    // The same sum sideways. The band's x is negative here, so subtracting it adds the gap.
    rtY->SetSize({band.sizeDelta.x - band.anchoredPosition.x + rtY->anchoredPosition.x, cs});
  }
  ShowSelection(false);

  for (LineClearEffect* strip : rtLineX) strip->SetStartSize(iCellSize, iCol);
  for (LineClearEffect* strip : rtLineY) strip->SetStartSize(iCellSize, iRow);
  for (LineClearEffect* strip : rtLineX2) strip->SetStartSize(iCellSize, iCol);

  if (gridBlock) {
    gridBlock->cellSize = {cs, cs};
    gridBlock->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // A row has to break after iRow cells to agree with the index column + row * iRow used in
    // drawDotX.
    gridBlock->constraintCount = iRow;
  }
  // The second argument follows the width in steps of five: 5 gives 0, 10 gives 1, 15 gives 2 and
  // 20 gives 3. The clamp holds other widths within that range.
  if (boardCells) boardCells->Show(iRow * iRow, std::clamp(iRow / 5 - 1, 0, 3));
  FitStrokes();
}

// The board, its bands and what lines up with it, where the puzzle's layout puts them.
void PlayScreen::PlaceBoard() {
  const Vec2 topLeft{layout_.gridLeft, -layout_.gridTop};
  GameObject* clearEffects = completeScreen ? completeScreen->gameObject()->Find("BoardEffect") : nullptr;
  // The board and both sets of clear effects share one corner and size, so a strip lies exactly
  // over its line.
  for (GameObject* board : {goBoard, goBoardEffect, clearEffects}) {
    if (!board) continue;
    board->rectTransform().anchoredPosition = topLeft;
    board->rectTransform().SetSize(v2BgSize);
  }
  if (GameObject* band = Child(gameObject(), "Board/Topnums")) band->rectTransform().SetSize({v2BgSize.x, layout_.columnBand});
  if (GameObject* band = Child(gameObject(), "Board/Leftnums")) band->rectTransform().SetSize({layout_.rowBand, v2BgSize.y});
  if (GameObject* cells = Child(gameObject(), "Board/Blocks")) cells->rectTransform().SetSize(v2BgSize);
  // Drags are followed a little beyond the grid.
  if (GameObject* area = Child(gameObject(), "Board/ClickArea")) area->rectTransform().SetSize(v2BgSize + clickBeyond_);
  for (GameObject* line : gridLineH) line->rectTransform().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, v2BgSize.x);
  for (GameObject* line : gridLineV) line->rectTransform().SetSizeWithCurrentAnchors(engine::Axis::Vertical, v2BgSize.y);
  // The hearts start at the grid's left edge.
  const float moved = layout_.gridLeft - frame_.gridLeft;
  if (goLife) goLife->rectTransform().anchoredPosition.x = lifeRestX_ + moved;
  if (lifeNote) lifeNote->rectTransform().anchoredPosition.x = lifeNoteRestX_ + moved;
}

void PlayScreen::CreateLine(int width, int height, int cellSize) {
  // Lines keep at least their look's width in pixels when the window draws the board small.
  const float grow = std::max(1.0f, 1.0f / (2 * engine::Canvas::pixelsPerUnit()));
  for (int index = 0; index < static_cast<int>(gridLineH.size()); ++index) {
    // Horizontal lines separate rows, so their look depends on the height; the vertical ones below
    // are asked about the width.
    GridLineLook look = GridLineFor(index, height);
    GameObject* line = gridLineH[index];
    line->SetActive(look.shown);
    if (!look.shown) continue;
    line->rectTransform().anchoredPosition = {0, static_cast<float>(-index * cellSize)};
    // The scale is assigned, not multiplied, so the method can be called again after each change
    // of window size.
    line->rectTransform().localScale.y = look.thickness * grow;
    if (auto* img = line->GetComponent<engine::Image>()) img->color.a = look.alpha;
  }
  for (int index = 0; index < static_cast<int>(gridLineV.size()); ++index) {
    GridLineLook look = GridLineFor(index, width);
    GameObject* line = gridLineV[index];
    line->SetActive(look.shown);
    if (!look.shown) continue;
    line->rectTransform().anchoredPosition = {static_cast<float>(index * cellSize), 0};
    line->rectTransform().localScale.x = look.thickness * grow;
    if (auto* img = line->GetComponent<engine::Image>()) img->color.a = look.alpha;
  }
}

// Grid lines and the bars of the crosses stay at least a pixel wide at the window's scale.
void PlayScreen::FitStrokes() {
  // Update compares this with the current scale every frame and calls here again when they differ.
  strokeScale_ = engine::Canvas::pixelsPerUnit();
  CreateLine(iRow, iCol, iCellSize);
  if (boardCells) boardCells->FitStrokes(strokeScale_);
}

void PlayScreen::ClearBoardViews() {
  if (!boardCells) return;
  for (int k = 0; k < iRow * iRow && k < BoardCells::kMaxCells; ++k) {
    // The pop has to stop first, or it would go on writing its scale into the cleared cell.
    cellPops[k].Kill();
    boardCells->Clear(k);
  }
}

void PlayScreen::drawDotX(Dot iType, int row, int column, float fDelay) {
  // On a board 10 wide, row 4, column 7 is cell 47. The range test covers only the whole pool: a
  // column of iRow or more would land in the next row, so callers keep it below the width.
  int k = column + row * iRow;
  if (!boardCells || k < 0 || k >= BoardCells::kMaxCells) return;
  switch (iType) {
    case Dot::Clear:
      cellPops[k].Kill();
      boardCells->Clear(k);
      break;
    case Dot::Cross:
      boardCells->SetCross(k, true);
      break;
    case Dot::Error:
      boardCells->SetError(k, true);
      break;
    case Dot::Fill: {
      engine::Color color{1, 1, 1, 1};
      // A chosen block colour comes first, then the picture's own colour for this cell, and white
      // when neither is available. An iBlockColor of 0 stands for the picture's colours.
      if (gm && iBlockColor != 0 && iBlockColor < static_cast<int>(gm->blockColors.size()))
        color = gm->blockColors[iBlockColor];
      else if (gm && row < static_cast<int>(gm->aMapDataColor2.size()) &&
               column < static_cast<int>(gm->aMapDataColor2[row].size()))
        color = gm->aMapDataColor2[row][column];
      boardCells->SetFill(k, color);
      // A pop still running is stopped so that two animations do not write the same scale. The
      // cell then waits at scale 0, unseen, for fDelay and grows to full size in 0.2 seconds.
      cellPops[k].Kill();
      boardCells->SetScale(k, 0);
      BoardCells* cells = boardCells;
      cellPops[k] = engine::tween::To<float>([cells, k] { return cells->cell(k).scale; },
                                             [cells, k](float s) { cells->SetScale(k, s); }, 1.0f, 0.2f)
                        .SetDelay(fDelay)
                        .SetLink(cells->gameObject());
      break;
    }
  }
}

// Draws the cells an action changed; each newly filled cell pops fillGap after the one before.
void PlayScreen::DrawEdit(const Edit& edit, float fillGap) {
  float delay = 0;
  // before and after run in parallel: entry i of both describes the same cell.
  for (std::size_t i = 0; i < edit.after.size(); ++i) {
    const UndoEntry &was = edit.before[i], &now = edit.after[i];
    // An unchanged cell is passed over, so it neither pops again nor uses up a step of the delay.
    if (was.iFrame == now.iFrame && was.iXFrame == now.iXFrame) continue;
    if (now.iFrame == kFrameFilled) {
      // In these entries iX is the row and iY the column. With a gap of 0.05, three new fills
      // start at 0, 0.05 and 0.1 seconds; a gap of 0, as for a hint, pops them together.
      drawDotX(Dot::Fill, now.iX, now.iY, delay);
      delay += fillGap;
    } else if (now.iFrame == kFrameError) {
      drawDotX(Dot::Error, now.iX, now.iY, 0);
    } else {
      drawDotX(now.iXFrame == kCrossed ? Dot::Cross : Dot::Clear, now.iX, now.iY, 0);
    }
  }
}

void PlayScreen::ResetBlockColor() {
  for (int row = 0; row < iCol; ++row)
    for (int column = 0; column < iRow; ++column) {
      const CellRecord& cell = aD[row][column];
      // During play the filled cells are recoloured; after the end it is the solution's cells,
      // whatever their frame says. Each goes through the fill drawing and so pops again.
      if ((bEnd && cell.iAns == 1) || (!bEnd && cell.iFrame == kFrameFilled)) drawDotX(Dot::Fill, row, column, 0);
    }
}

void PlayScreen::PlaceCursorViews(bool moveColumn, bool moveRow) {
  float cs = static_cast<float>(iCellSize);
  // The cursor counts from 1 and y falls going down: with cells of 40, column 1 and row 3 give x 0
  // and y -80.
  PlaceSelection({cs * (iMoveX - 1), (1 - iMoveY) * cs}, selSize_);
  if (moveColumn) PlaceColumnHighlight(cs * (iMoveX - 1));
  if (moveRow) PlaceRowHighlight((1 - iMoveY) * cs);
}

engine::Color PlayScreen::GetRandomEffectColor() const {
  // The choice follows iBlockColor, so the same setting gives the same colour. The clamp sends a
  // value past the end to the last entry and a negative one to the first.
  return COMPLETED_NUM_BG_COLOR[std::clamp(iBlockColor, 0, static_cast<int>(COMPLETED_NUM_BG_COLOR.size()) - 1)];
}

void PlayScreen::ResetGameController() {
  float cs = static_cast<float>(iCellSize);
  if (iConType == 2) {
    ShowSelection(true);
    // The size is set before the views are placed, because PlaceCursorViews passes on the
    // remembered selSize_.
    SetSelectionSize({cs, cs});
    PlaceCursorViews(true, true);
  } else if (iConType == 1) {
    ShowSelection(false);
    SetSelectionSize({cs, cs});
  }
}

engine::Image* PlayScreen::ClueBackground(bool row, int index) const {
  const auto& list = row ? listLeftNum : listUpNum;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

void PlayScreen::SetClueBackground(bool row, int index, engine::Color color) {
  // Any flash on the slot is stopped before the colour is set; otherwise its fade would carry on
  // and drain the alpha of the new colour. The lookup has already checked the index, so it is
  // valid for the flash list too.
  if (engine::Image* img = ClueBackground(row, index)) {
    (row ? leftFlash : upFlash)[index].Kill();
    img->color = color;
  }
}

void PlayScreen::SetClueLabel(bool row, int index, const std::string& text) {
  const auto& labels = row ? leftText : upText;
  if (index < 0 || index >= static_cast<int>(labels.size()) || !labels[index]) return;
  // The text goes in first, since FitClueWidth measures what the label currently holds.
  labels[index]->text = text;
  FitClueWidth(*labels[index], row ? -frame_.rowInset : -layout_.columnLabelInset);
}

void PlayScreen::StartEndLineEffect(engine::Image* targetImg) {
  if (!targetImg) return;
  // The slot's flash is remembered, so a restart stops it without searching every tween.
  engine::Tween* flash = nullptr;
  // The slot is found by its image, and an image that belongs to no clue slot gets no flash.
  for (int i = 0; i < 20 && !flash; ++i) {
    if (listUpNum[i] == targetImg) flash = &upFlash[i];
    if (listLeftNum[i] == targetImg) flash = &leftFlash[i];
  }
  if (!flash) return;
  flash->Kill();
  // The flash begins at the full effect colour and fades to nothing in 0.7 seconds, which leaves
  // the slot's background transparent.
  targetImg->color = GetRandomEffectColor();
  *flash = engine::tween::To<float>([targetImg] { return targetImg->color.a; },
                                    [targetImg](float a) { targetImg->color.a = a; }, 0.0f, 0.7f)
               .SetTarget(targetImg)
               .SetLink(targetImg->gameObject());
}

void PlayScreen::ShowHearts() {
  // With iLifeNum 3 and one life left, three hearts show and one is full. Taking the larger number
  // lets a count above iLifeNum show as well, up to the hearts the scene has.
  const int shown = std::max(iLifeNum, iRemainLife);
  for (int i = 0; i < static_cast<int>(lifes.size()); ++i) {
    lifes[i]->SetActive(i < shown);
    if (auto* heart = lifes[i]->GetComponent<engine::Image>()) heart->SetSprite(i < iRemainLife ? heartFull : heartEmpty);
  }
}

void PlayScreen::ShowHintCount() {
  if (tHintNum) tHintNum->text = std::to_string(iRemainHint);
}

void PlayScreen::SetStageTitle() {
  if (tStageNum && workshop::WorkshopPlay::Active()) {
    tStageNum->text = workshop::WorkshopPlay::Title();
    return;
  }
  auto* catalogue = Picross::PicrossMgr::Instance();
  const Picross::Stage* stage = catalogue ? catalogue->ActiveStage() : nullptr;
  if (!tStageNum || !stage) return;
  std::string title = UiTexts::Get("board.stage") + " " + std::to_string(stage->index);
  // The part is stored from 0 and shown from 1, so stage 7 with iSelBigSplit 2 ends in "7 - 3".
  if (!stage->splitInfos.empty()) title += " - " + std::to_string(stage->iSelBigSplit + 1);
  tStageNum->text = title;
}

void PlayScreen::ShowSelection(bool shown) {
  if (goSel) goSel->SetActive(shown);
  if (lineX) lineX->SetActive(shown);
  if (lineY) lineY->SetActive(shown);
}

void PlayScreen::PlaceSelection(Vec2 topLeft, Vec2 size) {
  // Remembered even without a selection view, since the next PlaceCursorViews reuses it.
  selSize_ = size;
  if (rtS) {
    rtS->anchoredPosition = topLeft;
    rtS->SetSize(size);
  }
}

void PlayScreen::SetSelectionSize(Vec2 size) {
  selSize_ = size;
  if (rtS) rtS->SetSize(size);
}

void PlayScreen::PlaceColumnHighlight(float x) {
  if (rtX) rtX->anchoredPosition.x = x;
}

void PlayScreen::PlaceRowHighlight(float y) {
  if (rtY) rtY->anchoredPosition.y = y;
}

void PlayScreen::ShowBadge(bool shown) {
  if (goSelNum) goSelNum->SetActive(shown);
}

void PlayScreen::MoveBadge(Vec2 position) {
  if (goSelNum) goSelNum->rectTransform().anchoredPosition = position;
}

void PlayScreen::SetBadgeText(int count) {
  if (textSelNum) textSelNum->text = std::to_string(count);
}

void PlayScreen::ShowButtonBar(bool shown) {
  if (playBtns) playBtns->gameObject()->SetActive(shown);
}

void PlayScreen::ClearPicture() {
  if (!texDot2) return;
  texDot2->Fill({0, 0, 0, 0});
  texDot2->Apply();
}

Vec2 PlayScreen::PointerOnBoard() const {
  // Points on the board have x from 0 up and y from 0 down, so this value lies outside to the left
  // and above.
  if (!goBoardPos) return {-1000, 1000};
  const engine::RectTransform& rt = goBoardPos->rectTransform();
  Vec2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, engine::Input::pointerPosition(), &local))
    return {-1000, 1000};
  engine::Rect r = rt.rect();
  // Measures from the board's top left corner. In a rectangle from -200 to 200 both ways, the
  // local point (-150, 120) becomes (50, -80), in the same terms as the cell positions.
  return {local.x - r.x, local.y - r.yMax()};
}

void PlayScreen::BuildSequences() {
  // Turning auto kill off keeps a finished sequence so that it can be restarted on later visits,
  // and the pause keeps it from playing as soon as it is built.
  if (canvasGroup)
    anim_->entrance = engine::Sequence::Create()
                          .Append(FadeGroup(canvasGroup, 1, fAniScene))
                          .OnComplete([this] { OnEntranceDone(); })
                          .SetAutoKill(false)
                          .Pause();
  if (canvasGroup)
    anim_->exit = engine::Sequence::Create()
                      .Append(FadeGroup(canvasGroup, 0, fAniScene))
                      .OnComplete([this] {
                        ShowBanner(false);
                        // The screen is switched off only when the fade has ended, since it has to
                        // stay active to be seen fading.
                        gameObject()->SetActive(false);
                      })
                      .SetAutoKill(false)
                      .Pause();
  // The first group carries the sequence and the others join it, so they all fade at once. Without
  // a first group no clear fade is made, and RestartClearFade does nothing.
  if (!endGroup.empty() && endGroup[0]) {
    engine::Sequence fade = engine::Sequence::Create().Append(FadeGroup(endGroup[0], 0, fGameClearAniDelay));
    for (std::size_t i = 1; i < endGroup.size(); ++i)
      if (endGroup[i]) fade.Join(FadeGroup(endGroup[i], 0, fGameClearAniDelay));
    anim_->clearFade = fade.OnComplete([this] { ShowBanner(false); }).SetAutoKill(false).Pause();
  }
}

void PlayScreen::RestartEntrance() {
  if (canvasGroup) canvasGroup->alpha = 0;
  // The clear fade of an earlier puzzle leaves these groups at 0, so they are made visible again
  // before the screen appears.
  for (engine::CanvasGroup* group : endGroup)
    if (group) group->alpha = 1;
  // Without a sequence the entrance counts as finished at once; otherwise isFading would stay set
  // and lock the board.
  if (anim_->entrance.IsActive())
    anim_->entrance.Restart();
  else
    OnEntranceDone();
}

void PlayScreen::RestartExit() {
  if (anim_->exit.IsActive()) {
    anim_->exit.Restart();
  } else {
    // The same end state as the fade's completion, reached without animation.
    ShowBanner(false);
    gameObject()->SetActive(false);
  }
}

void PlayScreen::RestartClearFade() {
  if (anim_->clearFade.IsActive()) anim_->clearFade.Restart();
}

void PlayScreen::SetBtnInOutAni() {
  auto slideIn = [](engine::RectTransform* rt, engine::CanvasGroup* group, float y, float from) {
    if (!rt) return;
    if (group) FadeGroup(group, 1, 0.4f);
    // Stops a slide still running on the same transform, which is found because each slide names
    // the transform as its target. A menu resting at y -60 is then put at 90 and slides back to
    // -60 in 0.4 seconds.
    engine::tween::Kill(rt);
    rt->anchoredPosition.y = y + from;
    engine::tween::To<float>([rt] { return rt->anchoredPosition.y; }, [rt](float v) { rt->anchoredPosition.y = v; }, y,
                             0.4f)
        .SetLink(rt->gameObject())
        .SetTarget(rt);
  };
  slideIn(rtTopMenu, cgTopMenu, topMenuRestY_, 150);
  // The negative offset brings the button bar in from below, while the top menu comes from above.
  slideIn(rtPlayBtns, cgPlayBtns, playBtnsRestY_, -150);
}

void PlayScreen::ShowBanner(bool show) const {
  if (gm && gm->maxAd) gm->maxAd->ShowBannerView(show);
}

void PlayScreen::PlayEfx(const std::string& name) const {
  // The game manager's sound player is preferred and the shared instance stands in for it; with
  // neither, the sound is skipped.
  if (SoundMgr* sound = gm && gm->soundMgr ? gm->soundMgr : SoundMgr::Instance()) sound->PlayEfx(name);
}
