/*
 * Builds grids from text rows and derives the run lengths of their rows and columns, with one line
 * reader serving both directions.
 */
#include "tools/puzzle/puzzle_grid.h"

#include <algorithm>
#include <cstddef>

namespace puzzle {

PuzzleGrid PuzzleGrid::FromRows(const std::vector<std::string>& rows) {
  PuzzleGrid grid(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width && x < static_cast<int>(rows[y].size()); ++x) grid.at(x, y) = rows[y][x] == '#';
  return grid;
}

int PuzzleGrid::FilledCount() const { return static_cast<int>(std::count(cells.begin(), cells.end(), 1)); }

// The stride is the distance between neighbouring cells. Cells 1 1 0 1 give the clue 2, 1; a line
// without filled cells gives an empty clue.
Clue LineClue(const uint8_t* first, int n, int stride) {
  Clue clue;
  int run = 0;
  for (int i = 0; i < n; ++i) {
    if (first[static_cast<std::ptrdiff_t>(i) * stride]) {
      ++run;
    } else if (run > 0) {
      clue.push_back(run);
      run = 0;
    }
  }
  // A run that touches the line's end meets no empty cell to close it.
  if (run > 0) clue.push_back(run);
  return clue;
}

Clues CluesOf(const PuzzleGrid& grid) {
  Clues clues{grid.width, grid.height, {}, {}};
  for (int y = 0; y < grid.height; ++y) clues.rows.push_back(LineClue(&grid.cells[y * grid.width], grid.width));
  for (int x = 0; x < grid.width; ++x) clues.columns.push_back(LineClue(&grid.cells[x], grid.height, grid.width));
  return clues;
}

}  // namespace puzzle
