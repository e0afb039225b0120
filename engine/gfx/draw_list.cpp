/*
 * Records what to draw as items in order, plus shared arrays of vertices, text runs and text bytes
 * that the items point into by offset. A triangle or text item is opened by its Begin call, which
 * notes where its range starts, filled by Add calls and closed by its End call, which works out
 * the count and drops the item if it is empty. The End calls take the last item, so no other item
 * may be added in between.
 */
#include "engine/gfx/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

// Text and font are compared as each list resolves them, because the same content can have other
// offsets and font indices in another list.
bool SameRun(const DrawList& la, const TextRun& a, const DrawList& lb, const TextRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.size == b.size && a.color == b.color &&
         a.baseline == b.baseline && a.width == b.width && la.RunText(a) == lb.RunText(b) &&
         la.RunFont(a) == lb.RunFont(b);
}

}  // namespace

// The fonts stay, so indices already given out keep their meaning and known names are not added
// again.
void DrawList::Clear() {
  items.clear();
  vertices.clear();
  runs.clear();
  text.clear();
}

uint16_t DrawList::FontIndex(std::string_view font) {
  for (size_t i = 0; i < fonts.size(); ++i)
    if (fonts[i] == font) return static_cast<uint16_t>(i);
  fonts.emplace_back(font);
  return static_cast<uint16_t>(fonts.size() - 1);
}

DrawItem& DrawList::AddQuad(const Vec2 corners[4], Color color, const PicturePtr& picture, Rect uv) {
  DrawItem& item = items.emplace_back();
  item.kind = DrawKind::Quad;
  item.color = color;
  for (int i = 0; i < 4; ++i) item.corners[i] = corners[i];
  item.uv = uv;
  if (picture) {
    item.picture = picture;
    item.filter = picture->filterMode;
  }
  return item;
}

DrawItem& DrawList::BeginTriangles(const PicturePtr& picture) {
  DrawItem& item = items.emplace_back();
  item.kind = DrawKind::Triangles;
  item.first = static_cast<uint32_t>(vertices.size());
  if (picture) {
    item.picture = picture;
    item.filter = picture->filterMode;
  }
  return item;
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
}

void DrawList::AddQuadVertices(const DrawVertex q[4]) {
  // Splits the quad along the diagonal from q[0] to q[2], so the corners must come in order around
  // its edge. Four corners become six vertices.
  AddTriangle(q[0], q[1], q[2]);
  AddTriangle(q[0], q[2], q[3]);
}

void DrawList::EndTriangles() {
  DrawItem& item = items.back();
  // With first at 6 and 18 vertices now stored, count is 12.
  item.count = static_cast<uint32_t>(vertices.size()) - item.first;
  if (item.count == 0) items.pop_back();
}

DrawItem& DrawList::BeginText(const Affine2& transform) {
  DrawItem& item = items.emplace_back();
  item.kind = DrawKind::Text;
  item.transform = transform;
  item.first = static_cast<uint32_t>(runs.size());
  return item;
}

void DrawList::AddRun(std::string_view utf8, std::string_view font, float size, Color color, Vec2 baseline, float width,
                      bool bold, bool italic) {
  TextRun& run = runs.emplace_back();
  // Taken before the append: if text holds "ab", a run of "cd" gets offset 2 and length 2. Both
  // count bytes, not characters.
  run.textOffset = static_cast<uint32_t>(text.size());
  run.textLength = static_cast<uint32_t>(utf8.size());
  text.append(utf8);
  run.font = FontIndex(font);
  run.size = size;
  run.color = color;
  run.baseline = baseline;
  run.width = width;
  run.bold = bold;
  run.italic = italic;
}

void DrawList::EndText() {
  DrawItem& item = items.back();
  item.count = static_cast<uint32_t>(runs.size()) - item.first;
  if (item.count == 0) items.pop_back();
}

bool SameItemContent(const DrawList& a, const DrawItem& x, const DrawList& b, const DrawItem& y) {
  // Equal counts must be settled first, since the cases below walk y's range by x's count.
  if (x.kind != y.kind || x.picture != y.picture || x.filter != y.filter || x.count != y.count) return false;
  switch (x.kind) {
    case DrawKind::Quad:
      return x.color == y.color && x.uv == y.uv && std::equal(x.corners, x.corners + 4, y.corners);
    case DrawKind::Triangles:
      return std::equal(a.vertices.begin() + x.first, a.vertices.begin() + x.first + x.count,
                        b.vertices.begin() + y.first, SameVertex);
    case DrawKind::Text:
      // BeginText is the one call here that sets a transform, so only text compares it.
      if (x.transform != y.transform) return false;
      for (uint32_t i = 0; i < x.count; ++i)
        if (!SameRun(a, a.runs[x.first + i], b, b.runs[y.first + i])) return false;
      return true;
  }
  return false;
}

}  // namespace engine
