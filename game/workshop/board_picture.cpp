/*
 * Writes puzzle cells into pictures pixel by pixel, turning the board's top-first rows into the
 * picture's bottom-first ones. DrawBoard paints in layers, each over the last: line colour, cells,
 * strong lines, dots, then frames, so their order decides what stays visible. Both drawing
 * functions call Apply once, after the last pixel.
 */
#include "game/workshop/board_picture.h"

#include <algorithm>

namespace workshop {
namespace {

constexpr engine::Color32 kPaper{0xfb, 0xf7, 0xee, 255};
constexpr engine::Color32 kPaperAlt{0xf3, 0xec, 0xdd, 255};  // every other 5 x 5 block
constexpr engine::Color32 kLine{0xd2, 0xc8, 0xb6, 255};
constexpr engine::Color32 kLineStrong{0x8a, 0x7f, 0x6c, 255};
constexpr engine::Color32 kOpen{0xe2, 0x4b, 0x5a, 255};
constexpr engine::Color32 kFixed{0xf2, 0xb5, 0x44, 255};

void FillBox(engine::Picture& p, int x0, int y0, int w, int h, engine::Color32 c) {
  // Rows of the picture count from the bottom; the board's from the top.
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) p.SetPixel(x, p.height() - 1 - y, c);
}

}  // namespace

void DrawBoard(engine::Picture& picture, const WorkshopPuzzle& puzzle, const std::vector<int>& unsettled,
               const std::vector<int>& fixed) {
  // Integer division: a size of 15 gives cells of 40 pixels.
  const int n = puzzle.size, cell = kBoardPixels / n;
  picture.Fill(kLine);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const uint8_t c = puzzle.at(x, y);
      // 0 is an empty cell, so colour c sits at palette index c - 1.
      const engine::Color32 colour = c ? puzzle.palette[c - 1] : ((x / 5 + y / 5) % 2 ? kPaperAlt : kPaper);
      // The two pixels left out at the left and top of each cell let the line colour of the first
      // fill show through as the grid.
      FillBox(picture, x * cell + 2, y * cell + 2, cell - 2, cell - 2, colour);
    }
  for (int k = 0; k <= n; k += 5) {
    // The clamp keeps the 4-pixel outer lines inside the picture: at size 15, k = 0 gives -1 and
    // becomes 0, k = 15 gives 599 and becomes 596.
    const int at = std::clamp(k * cell - 1, 0, kBoardPixels - 4);
    FillBox(picture, at, 0, 4, kBoardPixels, kLineStrong);
    FillBox(picture, 0, at, kBoardPixels, 4, kLineStrong);
  }
  const int dot = std::max(4, cell / 4);
  for (int i : unsettled)
    FillBox(picture, (i % n) * cell + (cell - dot) / 2, (i / n) * cell + (cell - dot) / 2, dot, dot, kOpen);
  const int edge = std::max(2, cell / 10);
  for (int i : fixed) {
    const int x = (i % n) * cell, y = (i / n) * cell;
    FillBox(picture, x, y, cell, edge, kFixed);
    FillBox(picture, x, y + cell - edge, cell, edge, kFixed);
    FillBox(picture, x, y, edge, cell, kFixed);
    FillBox(picture, x + cell - edge, y, edge, cell, kFixed);
  }
  picture.Apply();
}

engine::PicturePtr Thumbnail(const WorkshopPuzzle& puzzle) {
  auto picture = std::make_shared<engine::Picture>(puzzle.size, puzzle.size);
  picture->filterMode = engine::FilterMode::Point;
  for (int y = 0; y < puzzle.size; ++y)
    for (int x = 0; x < puzzle.size; ++x)
      if (uint8_t c = puzzle.at(x, y)) picture->SetPixel(x, puzzle.size - 1 - y, puzzle.palette[c - 1]);
  picture->Apply();
  return picture;
}

}  // namespace workshop
