/*
 * Arranges pictures in rows on a sheet of fixed width and copies their filled cells onto it.
 * PackPictures returns the corners in the order of its input, whatever order it placed them in, so
 * PaintAtlas must get the same list together with those corners and the height.
 */
#include "tools/pictures/atlas_layout.h"

#include <algorithm>
#include <numeric>

namespace pictures {

namespace {
constexpr int kGap = 1;  // clear pixels between pictures, so neighbours never bleed into a cut
}

std::vector<Placed> PackPictures(const std::vector<const CellPicture*>& pictures, int& height) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  // Pictures of equal height keep their input order, so the same input gives the same layout.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return pictures[a]->height > pictures[b]->height; });
  std::vector<Placed> places(pictures.size());
  int x = 0, y = 0, shelf = 0;
  for (size_t i : order) {
    const CellPicture& p = *pictures[i];
    // With pictures 30 wide, the sixteenth ends at 495 and leaves x at 496; 496 + 30 passes 512,
    // so the seventeenth opens a new shelf.
    if (x + p.width > kAtlasWidth) {
      y += shelf + kGap;
      x = 0;
      shelf = 0;
    }
    places[i] = {x, y};
    x += p.width + kGap;
    shelf = std::max(shelf, p.height);
  }
  height = y + shelf;
  return places;
}

puzzle::RgbaImage PaintAtlas(const std::vector<const CellPicture*>& pictures, const std::vector<Placed>& places,
                             int height) {
  puzzle::RgbaImage atlas(kAtlasWidth, height);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const CellPicture& p = *pictures[i];
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (const int c = p.at(x, y); c != CellPicture::kEmpty)
          atlas.at(places[i].x + x, places[i].y + y) = {p.palette[c].r, p.palette[c].g, p.palette[c].b, 255};
  }
  return atlas;
}

}  // namespace pictures
