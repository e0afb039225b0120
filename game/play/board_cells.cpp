/*
 * Draws all cells of a board from a single pattern child, with no object per cell. ReadPattern has
 * to succeed first; Show then sets the number of cells and the mark size, and later calls change
 * single cells. Populate walks the cells, moves copies of the pattern's rectangles to each place
 * and draws the fill and marks there. WriteDrawState reports what the result depends on: version_
 * and the grid's layout values.
 */
#include "game/play/board_cells.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"

using engine::GameObject;
using engine::RectSpace;

namespace {

const char* const kSizeNames[BoardCells::kVariants] = {"5", "10", "15", "20"};

}  // namespace

// On failure pattern_ is not assigned although grid_ and the mark pointers may be, which is why
// the other methods test pattern_ before using the parts.
bool BoardCells::ReadPattern() {
  GameObject* self = gameObject();
  GameObject* pattern = self->childCount() > 0 ? self->GetChild(0) : nullptr;
  GameObject* fill = pattern ? pattern->Find("Bg") : nullptr;
  auto* fillImage = fill ? fill->GetComponent<engine::Image>() : nullptr;
  grid_ = GetComponent<engine::GridLayoutGroup>();
  errors_ = pattern ? pattern->Find("Xr") : nullptr;
  crosses_ = pattern ? pattern->Find("Xw") : nullptr;
  bool complete = grid_ && fillImage && errors_ && crosses_;
  for (int v = 0; v < kVariants; ++v) {
    error_[v] = errors_ ? errors_->Find(kSizeNames[v]) : nullptr;
    cross_[v] = crosses_ ? crosses_->Find(kSizeNames[v]) : nullptr;
    complete = complete && error_[v] && cross_[v];
  }
  if (!complete) {
    engine::Log::Warning("BoardCells: " + self->Path() +
                         " needs a GridLayoutGroup and a first child with Bg (an Image), Xr/5..20 and Xw/5..20");
    return false;
  }
  pattern_ = pattern;
  // The hidden pattern can still be drawn from, because DrawObject tests the active flag of the
  // children below its object, not of the object itself or its parents.
  pattern_->SetActive(false);
  fill_ = fillImage;
  for (Cell& cell : cells_) cell.fill = fill_->color;
  Changed();
  return true;
}

// Out-of-range values are clamped, so variant 7 becomes 3, the marks for 20 cells. Scale and marks
// are reset for the shown cells, but their fill colours are kept.
void BoardCells::Show(int count, int variant) {
  count_ = std::clamp(count, 0, kMaxCells);
  variant_ = std::clamp(variant, 0, kVariants - 1);
  for (int k = 0; k < count_; ++k) {
    cells_[k].scale = 0;
    cells_[k].error = cells_[k].cross = false;
  }
  Changed();
}

void BoardCells::Clear(int k) {
  SetScale(k, 0);
  SetError(k, false);
  SetCross(k, false);
}

// Widens thin cross bars to at least 1.2 pixels: a bar 0.8 pixels thick gets scale 1.5, one of 2
// pixels keeps scale 1. Thickness is read from sizeDelta, which is not changed, so repeated calls
// do not add up. All variants are fitted, so a later Show needs no new call.
void BoardCells::FitStrokes(float pixelsPerUnit) {
  if (!pattern_) return;
  for (GameObject* size : cross_)
    for (GameObject* bar : size->children()) {
      engine::RectTransform& rt = bar->rectTransform();
      float thickness = rt.sizeDelta.y * pixelsPerUnit;  // pixels
      rt.localScale.y = thickness > 0 ? std::max(1.0f, 1.2f / thickness) : 1.0f;
    }
  Changed();
}

const std::vector<GameObject*>& BoardCells::crossBars() const {
  // The function returns a reference, so the empty result needs an object that outlives the call.
  static const std::vector<GameObject*> none;
  return pattern_ ? cross_[variant_]->children() : none;
}

bool BoardCells::WriteDrawState(engine::DrawState& state) const {
  state.Add(version_);
  if (!grid_) return true;
  const engine::GridLayoutGroup& g = *grid_;
  // These values move or resize cells without passing through this class, so version_ alone would
  // not reveal a change.
  for (float v : {g.cellSize.x, g.cellSize.y, g.spacing.x, g.spacing.y, g.padding.left, g.padding.right, g.padding.top,
                  g.padding.bottom})
    state.Add(v);
  state.Add(g.startCorner);
  state.Add(g.startAxis);
  state.Add(g.constraint);
  state.Add(g.constraintCount);
  state.Add(g.childAlignment);
  return true;
}

void BoardCells::DrawGraphics(const GameObject& object, const RectSpace& space, engine::DrawContext& context) {
  for (engine::Component* c : object.components())
    if (auto* g = dynamic_cast<engine::Graphic*>(c); g && g->enabled()) {
      engine::DrawContext part{context.list, space.toCanvas, space.rect, context.groupAlpha};
      g->Populate(part);
    }
}

// An object's own graphics go first, so its children appear on top.
void BoardCells::DrawObject(const GameObject& object, const RectSpace& space, engine::DrawContext& context) {
  DrawGraphics(object, space, context);
  for (const GameObject* child : object.children())
    if (child->activeSelf()) DrawObject(*child, engine::ChildSpace(child->rectTransform(), space), context);
}

// Draws the kind's own graphics and just the one size given; DrawObject on the kind would draw
// every active size over the others.
void BoardCells::DrawMark(const GameObject& kind, const GameObject& size, const RectSpace& cell,
                          engine::DrawContext& context) const {
  RectSpace kindSpace = engine::ChildSpace(kind.rectTransform(), cell);
  DrawGraphics(kind, kindSpace, context);
  DrawObject(size, engine::ChildSpace(size.rectTransform(), kindSpace), context);
}

void BoardCells::Populate(engine::DrawContext& context) {
  if (!pattern_ || count_ == 0) return;
  const RectSpace board{context.rect, context.toCanvas};
  const engine::GridLayoutGroup::Arrangement arrangement = grid_->Arrange(count_, rectTransform().rect());
  // The pattern's cell and fill square moved and scaled cell by cell, in copies; the fill's
  // colour is lent to each cell in turn.
  engine::RectTransform place = pattern_->rectTransform(), square = fill_->rectTransform();
  // DrawObject reads the colour from the real Image, not from a copy, so the pattern's own colour
  // is kept here for the end.
  const engine::Color patternFill = fill_->color;
  const GameObject& fill = *fill_->gameObject();
  for (int k = 0; k < count_; ++k) {
    const Cell& cell = cells_[k];
    grid_->PlaceCell(place, arrangement, k);
    const RectSpace space = engine::ChildSpace(place, board);
    square.localScale = {cell.scale, cell.scale, 1};
    fill_->color = cell.fill;
    DrawObject(fill, engine::ChildSpace(square, space), context);
    // Marks are placed in the cell's space, not the fill square's, so they keep their size while
    // cell.scale changes, and they lie over the fill.
    if (cell.error) DrawMark(*errors_, *error_[variant_], space, context);
    if (cell.cross) DrawMark(*crosses_, *cross_[variant_], space, context);
  }
  // Without this the pattern would keep the last cell's colour, and a later ReadPattern would give
  // it to every cell.
  fill_->color = patternFill;
}

ENGINE_REGISTER_COMPONENT(BoardCells);
