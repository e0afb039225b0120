#pragma once
// Which parts of the window a new draw list changes against the one on screen, so a frame
// redraws only those (and nothing at all when nothing changed). Items are matched in order:
// the common start and end of the two lists are unchanged; in between, items are compared one
// to one when both lists have as many, else the whole stretch counts as changed.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/sdl/canvas_fit.h"

namespace engine {

// Pixels [x0, x1) x [y0, y1), y down from the window's top-left corner.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool operator==(const PixelBox&) const = default;
};

// A draw list with what the renderer needs to compare it later.
struct ShownItems {
  std::vector<PixelBox> bounds;    // per item, the pixels it may touch
  std::vector<uint64_t> versions;  // per item, its picture's version (0 without one)
  std::vector<uint8_t> whole;      // per item, 1 when a box must not cut it (see Damage)
  std::vector<uint32_t> pictured;  // the items with a picture (and maybe some that had one)
};

// The pixels an item may touch (generous for text: its runs' boxes with a margin).
PixelBox ItemBounds(const DrawList& list, const DrawItem& item, const CanvasFit& fit);

// Where the renderer shows a label: its pixels, and whether it copies them as they were made
// (then a box may cut the label like a plain fill).
struct LabelPlace {
  PixelBox bounds;
  bool copied = false;
};
using LabelPlacer = std::function<LabelPlace(const DrawItem&)>;

// Every item's bounds and picture version; text items' places from labels when given.
ShownItems Describe(const DrawList& list, const CanvasFit& fit, const LabelPlacer& labels = nullptr);

// A picture quad shown upright and sampled bilinearly: the renderer draws it from a copy scaled
// once to its size on screen, which a damage box can cut like a plain fill.
bool CopiedAtItsSize(const DrawItem& item, const CanvasFit& fit);

// A solid quad shown upright: the renderer fills the pixels of rect, edges rounded one by one
// (at least one pixel across, as SDL fills). False for any other item.
bool PlainFill(const DrawItem& item, const CanvasFit& fit, PixelBox& rect);

// How the shown list became the next one, seen from its bottom items, which the renderer keeps
// composed apart (keptShown, given): where those items are in the next list, and whether any of
// them changed (then their composition is out of date inside the damaged boxes only).
struct ListChange {
  size_t keptShown = 0;
  size_t keptNext = 0;
  bool keptChanged = false;
  size_t firstChanged = 0;  // items before it are the same in both lists
};

// The changed regions, clipped to the window and merged into at most maxBoxes boxes; empty when
// the new list draws what the shown one does. change, when given, is filled in.
std::vector<PixelBox> Damage(const DrawList& shown, const ShownItems& shownItems, const DrawList& next,
                             const ShownItems& nextItems, const CanvasFit& fit, size_t maxBoxes = 6,
                             ListChange* change = nullptr);

// The same for a next list that is the shown one (the list as drawn) with only the items at
// rewritten written over (as many items, from the same objects): items is brought from the shown
// list to the next one, looking at those items and at the pictures alone. change->keptShown is
// given, as for Damage.
std::vector<PixelBox> DamageOfRewritten(const DrawList& shown, const DrawList& next, ShownItems& items,
                                        const std::vector<uint32_t>& rewritten, const CanvasFit& fit,
                                        const LabelPlacer& labels, size_t maxBoxes, ListChange& change);

}  // namespace engine
