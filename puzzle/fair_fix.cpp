#include "puzzle/fair_fix.h"

#include <algorithm>

#include "puzzle/grid_solver.h"

namespace puzzle {
namespace {

// Cells line logic leaves open; 0 for a fair puzzle. A blank picture counts as fully open, since
// there is nothing to find.
int OpenCells(const PuzzleGrid& grid) {
  if (grid.FilledCount() == 0) return static_cast<int>(grid.cells.size());
  return SolveByLines(CluesOf(grid)).UnknownCount();
}

void Flip(PuzzleGrid& grid, int cell) { grid.cells[cell] ^= 1; }

// The flip among `candidates` that leaves the fewest open cells, with that count.
std::pair<int, int> BestFlip(PuzzleGrid& grid, const std::vector<int>& candidates) {
  std::pair<int, int> best{-1, static_cast<int>(grid.cells.size()) + 1};
  for (int cell : candidates) {
    Flip(grid, cell);
    const int open = OpenCells(grid);
    Flip(grid, cell);
    if (open < best.second) best = {cell, open};
    if (open == 0) break;
  }
  return best;
}

std::vector<int> OpenCellList(const PuzzleGrid& grid) {
  if (grid.FilledCount() == 0) return {static_cast<int>(grid.cells.size()) / 2};  // the middle cell makes a picture
  return SolveByLines(CluesOf(grid)).UnknownCells();
}

// Fills the first row that holds an open cell: a full row is always read by line logic, and a
// cell once filled this way is never emptied again, so this ends.
void FillOpenRow(PuzzleGrid& grid, int open_cell) {
  const int y = open_cell / grid.width;
  for (int x = 0; x < grid.width; ++x) grid.at(x, y) = 1;
}

}  // namespace

FairFix FindFairFix(const PuzzleGrid& picture) {
  FairFix fix{picture, {}};
  PuzzleGrid& grid = fix.fixed;
  if (grid.cells.empty()) return fix;
  int open = OpenCells(grid);
  if (open > 0) {
    // One change is the smallest fix there is; try every cell for it first.
    std::vector<int> every(grid.cells.size());
    for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<int>(i);
    auto [cell, left] = BestFlip(grid, every);
    if (left < open) {
      Flip(grid, cell);
      open = left;
    }
  }
  while (open > 0) {
    const std::vector<int> candidates = OpenCellList(grid);
    auto [cell, left] = BestFlip(grid, candidates);
    if (left < open) {
      Flip(grid, cell);
      open = left;
    } else {
      FillOpenRow(grid, candidates.front());
      open = OpenCells(grid);
    }
  }
  // Changes the fair result does not need go back to the picture.
  for (size_t i = 0; i < grid.cells.size(); ++i) {
    if (grid.cells[i] == picture.cells[i]) continue;
    Flip(grid, static_cast<int>(i));
    if (OpenCells(grid) != 0) Flip(grid, static_cast<int>(i));
  }
  for (size_t i = 0; i < grid.cells.size(); ++i)
    if (grid.cells[i] != picture.cells[i]) fix.changed.push_back(static_cast<int>(i));
  return fix;
}

}  // namespace puzzle
