#pragma once
// Places every stage picture on one atlas (shelves of pictures, tallest first) and paints it.
#include <vector>

#include "tools/pictures/cell_picture.h"
#include "tools/puzzle/png_image.h"

namespace pictures {

struct Placed {
  int x = 0, y = 0;  // top-left corner on the atlas
};

constexpr int kAtlasWidth = 512;

// Positions for pictures in the given order; `height` receives the atlas height.
std::vector<Placed> PackPictures(const std::vector<const CellPicture*>& pictures, int& height);
// Filled cells are opaque pixels of their colour; empty cells stay fully clear.
puzzle::RgbaImage PaintAtlas(const std::vector<const CellPicture*>& pictures, const std::vector<Placed>& places,
                             int height);

}  // namespace pictures
