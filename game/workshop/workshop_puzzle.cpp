/*
 * Makes and checks puzzle records. Blank gives an empty square drawing, Grid reduces colours to
 * filled or empty, and Problem returns the first broken rule as text.
 */
#include "game/workshop/workshop_puzzle.h"

#include <algorithm>

namespace workshop {

bool IsPuzzleSize(int size) { return std::find(std::begin(kSizes), std::end(kSizes), size) != std::end(kSizes); }

WorkshopPuzzle WorkshopPuzzle::Blank(int size, std::vector<engine::Color32> palette) {
  WorkshopPuzzle puzzle;
  puzzle.size = size;
  puzzle.palette = std::move(palette);
  puzzle.cells.assign(static_cast<size_t>(size) * size, 0);
  return puzzle;
}

puzzle::PuzzleGrid WorkshopPuzzle::Grid() const {
  puzzle::PuzzleGrid grid(size, size);
  // Bounded by both vectors, so a record whose cells do not match its size is never read or
  // written out of range.
  for (size_t i = 0; i < cells.size() && i < grid.cells.size(); ++i) grid.cells[i] = cells[i] != 0;
  return grid;
}

std::string WorkshopPuzzle::Problem() const {
  if (!IsPuzzleSize(size)) return "size " + std::to_string(size) + " is not 5, 10, 15 or 20";
  if (palette.empty() || palette.size() > kMaxColors) return "the palette must hold 1 to 6 colours";
  // Relies on the size check above: size 10 needs 100 cells.
  if (cells.size() != static_cast<size_t>(size) * size) return "the cells do not fill the grid";
  for (uint8_t cell : cells)
    if (cell > palette.size()) return "a cell names a colour the palette does not have";
  if (name.size() > kMaxNameBytes) return "the name is longer than 40 bytes";
  return "";
}

std::vector<engine::Color32> DefaultPalette() {
  return {{0x3b, 0x2f, 0x5c, 255}, {0xe8, 0x5d, 0x75, 255}, {0xf4, 0xb9, 0x42, 255},
          {0x5f, 0xa8, 0x6b, 255}, {0x4f, 0x86, 0xc6, 255}, {0xf2, 0xe8, 0xd8, 255}};
}

}  // namespace workshop
