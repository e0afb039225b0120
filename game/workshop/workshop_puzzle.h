#pragma once
// A puzzle of the player's own: a square picture of palette colours, its name, whether it has
// been solved, and the board's saved play state while it is in progress.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "puzzle/puzzle_grid.h"

namespace workshop {

inline constexpr int kSizes[] = {5, 10, 15, 20};
inline constexpr int kMaxColors = 6;
inline constexpr int kMaxNameBytes = 40;

bool IsPuzzleSize(int size);

struct WorkshopPuzzle {
  std::string id;    // the name of its file in the data folder, without the extension
  std::string name;  // as the player typed it; may be empty
  int size = 10;
  std::vector<engine::Color32> palette;  // 1 to kMaxColors colours
  std::vector<uint8_t> cells;            // row-major, top row first: 0 empty, k = palette[k - 1]
  bool solved = false;
  std::string playState;  // the board's saved play state; empty when none

  static WorkshopPuzzle Blank(int size, std::vector<engine::Color32> palette);
  uint8_t at(int x, int y) const { return cells[static_cast<size_t>(y) * size + x]; }
  uint8_t& at(int x, int y) { return cells[static_cast<size_t>(y) * size + x]; }
  puzzle::PuzzleGrid Grid() const;  // filled where a colour is
  // Why the record cannot be a puzzle (size, palette, cells out of range); empty when it can.
  std::string Problem() const;
};

// The default palette of a new drawing: the game's ink first, then five warm and cool colours.
std::vector<engine::Color32> DefaultPalette();

}  // namespace workshop
