#pragma once
// A stage picture at cell resolution: each cell empty or one colour of a small palette.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzle/png_image.h"
#include "puzzle/puzzle_grid.h"

namespace pictures {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  double Luminance() const { return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255.0; }
};

// "#RRGGBB" or "#RGB"; false when it is neither.
bool ParseHexColour(const std::string& text, Rgb& out);
double ColourDistance(Rgb a, Rgb b);

struct CellPicture {
  static constexpr int kEmpty = -1;
  int width = 0, height = 0;
  std::vector<int> cells;  // palette index or kEmpty, row-major, row 0 at the top
  std::vector<Rgb> palette;

  CellPicture() = default;
  CellPicture(int w, int h) : width(w), height(h), cells(static_cast<size_t>(w) * h, kEmpty) {}
  int& at(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
  int at(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }

  puzzle::PuzzleGrid Grid() const;
  puzzle::PuzzleGrid PieceGrid(int x0, int y0, int size) const;
  std::vector<int> AreaOfColours() const;
  // Empty cells not reachable from the border through empty cells: eyes, gaps, highlights.
  int EnclosedEmptyCells() const;
  // Merges the closest colours (the smaller into the larger) until at most `limit` are used,
  // then drops unused palette entries.
  void LimitColours(int limit);
  // Makes every colour stand out from the grounds the game shows cells on (cell_contrast.h).
  void LiftForContrast();
  // Colour for a cell turned filled: the most common colour among its neighbours.
  int NeighbourColour(int x, int y) const;
};

}  // namespace pictures
