/*
 * Measures how much a stage picture shows beyond one plain patch, from the colours, the enclosed
 * gaps and the outline of its opaque pixels.
 */
#include "tools/puzzle/picture_readability.h"

#include <cmath>
#include <map>
#include <vector>

#include "tools/puzzle/content_check.h"

namespace puzzle {

namespace {

// Plainly another colour, not a shade of the same one (a darker fur, a lighter belly).
bool PlainlyUnlike(Rgba a, Rgba b) {
  const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db) >= 60;
}

}  // namespace

Readability JudgeReadability(const RgbaImage& atlas, const PieceRect& whole) {
  const int w = whole.w, h = whole.h;
  auto filled = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && atlas.at(whole.x + x, whole.y + y).a == 255;
  };
  std::map<Rgba, int> area;
  int cells = 0, outline = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!filled(x, y)) continue;
      ++cells;
      ++area[atlas.at(whole.x + x, whole.y + y)];
      // Each side facing an empty cell or the rectangle's border adds one, so a lone cell adds 4.
      outline += !filled(x - 1, y) + !filled(x + 1, y) + !filled(x, y - 1) + !filled(x, y + 1);
    }
  Readability r;
  // Avoids dividing by zero; the zeros returned do not count as a blob.
  if (cells == 0) return r;
  Rgba main{};
  int main_area = 0;
  for (const auto& [colour, n] : area)
    if (n > main_area) main = colour, main_area = n;
  int unlike = 0;
  for (const auto& [colour, n] : area)
    if (PlainlyUnlike(colour, main)) unlike += n;

  const int enclosed = CutPuzzle(atlas, whole).EnclosedEmptyCells();
  r.inner_detail = double(unlike + enclosed) / cells;
  // A solid 10x10 square has 100 cells and an outline of 40, giving about 0.79.
  r.compactness = 4 * 3.14159265358979 * cells / (double(outline) * outline);
  return r;
}

}  // namespace puzzle
