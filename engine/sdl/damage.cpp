#include "engine/sdl/damage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Two pixels around every item: antialiased edges and rounding of fractional positions.
constexpr int kMargin = 2;
// How far ahead an object's items are looked for when the lists differ in length.
constexpr size_t kLookAhead = 64;
// Up to this many changed boxes are joined where they overlap before they are counted.
constexpr size_t kMostBoxesJoined = 512;

struct Extent {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  void Add(Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  PixelBox Box() const {
    if (!(x0 <= x1 && y0 <= y1)) return {};
    auto lo = [](float v) { return static_cast<int>(std::floor(std::max(v, -1e6f))) - kMargin; };
    auto hi = [](float v) { return static_cast<int>(std::ceil(std::min(v, 1e6f))) + kMargin; };
    return {lo(x0), lo(y0), hi(x1), hi(y1)};
  }
};

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A quad's corners in window pixels (p), when its edges are upright. Corners run bottom-left,
// top-left, top-right, bottom-right; a mirrored or empty quad is not upright.
bool UprightInPixels(const DrawItem& item, const CanvasFit& fit, Vec2 p[4]) {
  for (int i = 0; i < 4; ++i) p[i] = fit.CanvasToPixel(item.corners[i]);
  auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
  return near(p[0].x, p[1].x) && near(p[2].x, p[3].x) && near(p[1].y, p[2].y) && near(p[0].y, p[3].y) &&
         p[2].x > p[1].x && p[0].y > p[1].y;
}

// A picture quad or a label cut by a box's edge would be sampled differently than when drawn
// whole (the renderer's scaled copies round the cut), so a box grows over every one it reaches
// into, unless it is copied pixel for pixel. Triangles are filled pixel by pixel and cut exactly.
bool DrawnWhole(const DrawItem& item, const CanvasFit& fit) {
  return item.kind == DrawKind::Text || (item.kind == DrawKind::Quad && item.picture && !CopiedAtItsSize(item, fit));
}

// Item i of list into out; known: out may list it among the pictured already.
void DescribeItem(const DrawList& list, uint32_t i, const CanvasFit& fit, const LabelPlacer& labels, ShownItems& out,
                  bool known) {
  const DrawItem& item = list.items[i];
  if (item.kind == DrawKind::Text && labels) {
    LabelPlace place = labels(item);
    out.bounds[i] = place.bounds;
    out.whole[i] = !place.copied;
  } else {
    out.bounds[i] = ItemBounds(list, item, fit);
    out.whole[i] = DrawnWhole(item, fit);
  }
  out.versions[i] = item.picture ? item.picture->version() : 0;
  if (item.picture && (!known || std::find(out.pictured.begin(), out.pictured.end(), i) == out.pictured.end()))
    out.pictured.push_back(i);
}

std::vector<PixelBox> Merged(std::vector<PixelBox> boxes, const ShownItems& nextItems, const CanvasFit& fit,
                             size_t maxBoxes) {
  // Clip to the window, then merge overlapping boxes, and the pair that grows least while too many.
  // A box grows over every item it must not cut.
  PixelBox window{0, 0, fit.pixelWidth, fit.pixelHeight};
  auto clip = [&](PixelBox& b) {
    b = {std::max(b.x0, window.x0), std::max(b.y0, window.y0), std::min(b.x1, window.x1), std::min(b.y1, window.y1)};
  };
  for (PixelBox& b : boxes) clip(b);
  std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
  if (boxes.empty()) return boxes;
  std::vector<PixelBox> copies;
  for (size_t j = 0; j < nextItems.whole.size(); ++j)
    if (nextItems.whole[j]) copies.push_back(nextItems.bounds[j]);
  auto mergeOverlapping = [&] {
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size();) {
        if (boxes[i].Overlaps(boxes[j])) {
          boxes[i] = Union(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + static_cast<long>(j));
          j = i + 1;  // the grown box may reach boxes passed already
        } else {
          ++j;
        }
      }
  };
  // Changes side by side (a row of cells and what marks it) join first; changes all over the
  // window make one box: joining them one by one would cost more than it saves.
  if (boxes.size() <= kMostBoxesJoined) mergeOverlapping();
  if (boxes.size() > 8 * maxBoxes) {
    PixelBox all;
    for (const PixelBox& b : boxes) all = Union(all, b);
    boxes = {all};
  }
  for (;;) {
    mergeOverlapping();
    bool grew = false;
    for (PixelBox& b : boxes)
      for (bool again = true; again;) {
        again = false;
        for (const PixelBox& over : copies) {
          if (!over.Overlaps(b)) continue;
          PixelBox grown = Union(b, over);
          clip(grown);
          if (grown == b) continue;
          b = grown;
          again = grew = true;
        }
      }
    if (grew) continue;
    if (boxes.size() <= maxBoxes) break;
    // Too many boxes: join the pair that grows least (and grow the result again).
    size_t bi = 0, bj = 1;
    long best = -1;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        long growth = Union(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (best < 0 || growth < best) best = growth, bi = i, bj = j;
      }
    boxes[bi] = Union(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<long>(bj));
  }
  return boxes;
}

// The parts of a that b leaves out, into out.
void AddOutside(const PixelBox& a, const PixelBox& b, std::vector<PixelBox>& out) {
  if (a.empty()) return;
  if (!a.Overlaps(b)) {
    out.push_back(a);
    return;
  }
  if (a.y0 < b.y0) out.push_back({a.x0, a.y0, a.x1, b.y0});
  if (b.y1 < a.y1) out.push_back({a.x0, b.y1, a.x1, a.y1});
  int y0 = std::max(a.y0, b.y0), y1 = std::min(a.y1, b.y1);
  if (a.x0 < b.x0) out.push_back({a.x0, y0, b.x0, y1});
  if (b.x1 < a.x1) out.push_back({b.x1, y0, a.x1, y1});
}

// Where item was (with wasBounds) and item is (with isBounds) draw differently, into out. A fill
// that keeps its colour draws the same where it covers both before and after: a selection that
// grows by a cell redraws that cell, not the whole selection.
void AddChange(const DrawItem& was, const PixelBox& wasBounds, const DrawItem& is, const PixelBox& isBounds,
               const CanvasFit& fit, std::vector<PixelBox>& out) {
  PixelBox before, after;
  if (was.color == is.color && PlainFill(was, fit, before) && PlainFill(is, fit, after)) {
    AddOutside(before, after, out);
    AddOutside(after, before, out);
    return;
  }
  if (!wasBounds.empty()) out.push_back(wasBounds);
  if (!isBounds.empty()) out.push_back(isBounds);
}

}  // namespace

PixelBox ItemBounds(const DrawList& list, const DrawItem& item, const CanvasFit& fit) {
  Extent e;
  switch (item.kind) {
    case DrawKind::Quad:
      for (const Vec2& c : item.corners) e.Add(fit.CanvasToPixel(c));
      break;
    case DrawKind::Triangles:
      for (uint32_t i = item.first; i < item.first + item.count; ++i)
        e.Add(fit.CanvasToPixel(list.vertices[i].position));
      break;
    case DrawKind::Text:
      for (uint32_t i = item.first; i < item.first + item.count; ++i) {
        const TextRun& run = list.runs[i];
        // Glyphs reach about a size above the baseline and less below it; italics and
        // outlines lean out a little to each side.
        float m = run.size;
        Vec2 lo{run.baseline.x - m, run.baseline.y - m}, hi{run.baseline.x + run.width + m, run.baseline.y + 1.5f * m};
        for (Vec2 c : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) e.Add(fit.CanvasToPixel(item.transform.Apply(c)));
      }
      break;
  }
  return e.Box();
}

bool CopiedAtItsSize(const DrawItem& item, const CanvasFit& fit) {
  if (item.kind != DrawKind::Quad || !item.picture || item.filter != FilterMode::Bilinear) return false;
  Vec2 p[4];
  return UprightInPixels(item, fit, p);
}

bool PlainFill(const DrawItem& item, const CanvasFit& fit, PixelBox& rect) {
  Vec2 p[4];
  if (item.kind != DrawKind::Quad || item.picture || !UprightInPixels(item, fit, p)) return false;
  // Edges rounded one by one, so rectangles that meet share their edge at any scale: no seam and
  // no overlap between neighbouring tiles.
  auto edge = [](float v) { return static_cast<int>(std::round(std::clamp(v, -1e6f, 1e6f))); };
  rect.x0 = edge(p[1].x), rect.y0 = edge(p[1].y);
  rect.x1 = rect.x0 + std::max(edge(p[2].x) - rect.x0, 1);
  rect.y1 = rect.y0 + std::max(edge(p[0].y) - rect.y0, 1);
  return true;
}

ShownItems Describe(const DrawList& list, const CanvasFit& fit, const LabelPlacer& labels) {
  ShownItems out;
  size_t n = list.items.size();
  out.bounds.resize(n);
  out.versions.resize(n);
  out.whole.resize(n);
  for (size_t i = 0; i < n; ++i) DescribeItem(list, static_cast<uint32_t>(i), fit, labels, out, false);
  return out;
}

std::vector<PixelBox> Damage(const DrawList& shown, const ShownItems& shownItems, const DrawList& next,
                             const ShownItems& nextItems, const CanvasFit& fit, size_t maxBoxes,
                             ListChange* change) {
  // An item is unchanged when it draws the same and its picture has not been written since.
  auto same = [&](size_t i, size_t j) {
    const DrawItem& x = shown.items[i];
    const DrawItem& y = next.items[j];
    return SameItemContent(shown, x, next, y) && shownItems.versions[i] == nextItems.versions[j];
  };
  size_t n = shown.items.size(), m = next.items.size();
  size_t start = 0;
  while (start < n && start < m && same(start, start)) ++start;
  size_t endShown = n, endNext = m;
  while (endShown > start && endNext > start && same(endShown - 1, endNext - 1)) --endShown, --endNext;
  // The kept bottom: mapped where the walk below first reaches its end in the shown list.
  ListChange kept;
  if (change) kept.keptShown = change->keptShown;
  kept.firstChanged = start;
  bool mapped = kept.keptShown <= start;
  if (mapped) kept.keptNext = kept.keptShown;

  std::vector<PixelBox> boxes;
  auto add = [&](const PixelBox& b) {
    if (!b.empty()) boxes.push_back(b);
  };
  // In between, items are lined up by the object that made them: an item of the same object is
  // a change, items of objects the other list lacks nearby were added or removed.
  auto findAhead = [](const DrawList& list, size_t from, size_t end, const GameObject* source) {
    for (size_t k = from; k < end && k < from + kLookAhead; ++k)
      if (list.items[k].source == source) return k;
    return end;
  };
  size_t i = start, j = start;
  while (i < endShown || j < endNext) {
    if (!mapped && i >= kept.keptShown) {
      kept.keptNext = j;
      mapped = true;
    }
    if (i < endShown && j < endNext && same(i, j)) {
      ++i, ++j;
      continue;
    }
    if (!mapped) kept.keptChanged = true;
    if (i < endShown && j < endNext) {
      const GameObject* was = shown.items[i].source;
      const GameObject* is = next.items[j].source;
      if (was != is) {
        size_t added = findAhead(next, j, endNext, was);  // next[j, added) are new
        size_t removed = findAhead(shown, i, endShown, is);
        if (added < endNext && (removed == endShown || added - j <= removed - i)) {
          for (; j < added; ++j) add(nextItems.bounds[j]);
          continue;
        }
        if (removed < endShown) {
          for (; i < removed; ++i) add(shownItems.bounds[i]);
          continue;
        }
      }
      AddChange(shown.items[i], shownItems.bounds[i], next.items[j], nextItems.bounds[j], fit, boxes);
      ++i, ++j;
    } else if (i < endShown) {
      add(shownItems.bounds[i++]);
    } else {
      add(nextItems.bounds[j++]);
    }
  }

  if (!mapped) kept.keptNext = kept.keptShown - endShown + endNext;  // it ends in the common end
  if (change) *change = kept;

  return Merged(std::move(boxes), nextItems, fit, maxBoxes);
}

std::vector<PixelBox> DamageOfRewritten(const DrawList& shown, const DrawList& next, ShownItems& items,
                                        const std::vector<uint32_t>& rewritten, const CanvasFit& fit,
                                        const LabelPlacer& labels, size_t maxBoxes,
                                        ListChange& change) {
  std::vector<PixelBox> boxes;
  size_t first = next.items.size();
  auto changed = [&](uint32_t i) {
    first = std::min<size_t>(first, i);
    PixelBox was = items.bounds[i];
    DescribeItem(next, i, fit, labels, items, true);
    AddChange(shown.items[i], was, next.items[i], items.bounds[i], fit, boxes);
  };
  for (uint32_t i : rewritten) changed(i);
  // A picture written since it was drawn changes its items too.
  for (size_t k = 0; k < items.pictured.size(); ++k) {
    uint32_t i = items.pictured[k];
    const DrawItem& item = next.items[i];
    if ((item.picture ? item.picture->version() : 0) != items.versions[i]) changed(i);
  }
  change.keptNext = change.keptShown;
  change.keptChanged = first < change.keptShown;
  change.firstChanged = first;
  std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
  return Merged(std::move(boxes), items, fit, maxBoxes);
}

}  // namespace engine
