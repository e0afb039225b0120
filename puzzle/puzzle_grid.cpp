/*
 * Builds a picture from text rows, derives the run-length clues of its lines and measures it.
 * CluesOf reads the same cell array through LineClue twice, in steps of one for rows and of width
 * for columns, so both rely on the row-major layout.
 */
#include "puzzle/puzzle_grid.h"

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
  // A run touching the end of the line has no empty cell after it to push it: 1 1 0 1 gives 2 in
  // the loop and the last 1 here.
  if (run > 0) clue.push_back(run);
  return clue;
}

Clues CluesOf(const PuzzleGrid& grid) {
  Clues clues{grid.width, grid.height, {}, {}};
  for (int y = 0; y < grid.height; ++y) clues.rows.push_back(LineClue(&grid.cells[y * grid.width], grid.width));
  for (int x = 0; x < grid.width; ++x) clues.columns.push_back(LineClue(&grid.cells[x], grid.height, grid.width));
  return clues;
}

int PuzzleGrid::EnclosedEmptyCells() const {
  std::vector<char> outside(cells.size(), 0);
  std::vector<int> stack;
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const int i = y * width + x;
    // Marked when pushed, not when popped, so a cell enters the stack at most once however many
    // neighbours reach it.
    if (!outside[i] && !cells[i]) outside[i] = 1, stack.push_back(i);
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) reach(x, y);
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    const int x = i % width, y = i / width;
    reach(x - 1, y), reach(x + 1, y), reach(x, y - 1), reach(x, y + 1);
  }
  int enclosed = 0;
  for (size_t i = 0; i < cells.size(); ++i) enclosed += !cells[i] && !outside[i];
  return enclosed;
}

}  // namespace puzzle
