#pragma once
// A nonogram solution (filled or empty cells) and the clues printed beside its lines.
#include <cstdint>
#include <string>
#include <vector>

namespace puzzle {

struct PuzzleGrid {
  int width = 0, height = 0;
  std::vector<uint8_t> cells;  // row-major, row 0 at the top; 1 = filled

  PuzzleGrid() = default;
  PuzzleGrid(int w, int h) : width(w), height(h), cells(static_cast<size_t>(w) * h, 0) {}
  // Rows of '#' (filled) and any other character (empty), all of one length.
  static PuzzleGrid FromRows(const std::vector<std::string>& rows);

  uint8_t at(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }
  uint8_t& at(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
  int FilledCount() const;
  double FillRatio() const { return cells.empty() ? 0.0 : double(FilledCount()) / cells.size(); }
  // Empty cells not reachable from the border through empty cells: eyes, gaps, highlights.
  int EnclosedEmptyCells() const;
  bool operator==(const PuzzleGrid&) const = default;
};

using Clue = std::vector<int>;  // run lengths in order; empty for a blank line

struct Clues {
  int width = 0, height = 0;
  std::vector<Clue> rows;     // top to bottom
  std::vector<Clue> columns;  // left to right
};

// Runs of filled cells among n cells read from first, first + stride, ...
Clue LineClue(const uint8_t* first, int n, int stride = 1);
Clues CluesOf(const PuzzleGrid& grid);

}  // namespace puzzle
