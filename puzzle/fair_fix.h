#pragma once
// FIX: a small set of cell changes that turns a picture into a fair puzzle (one answer, reached by
// line logic alone). It finds a single change whenever one is enough, otherwise changes the cell
// that settles the most of the board at each step, and finally drops every change the result
// does not need. It always ends with a fair puzzle: when no change helps any more, it fills a
// whole undecided row, which line logic always reads.
#include <vector>

#include "puzzle/puzzle_grid.h"

namespace puzzle {

struct FairFix {
  PuzzleGrid fixed;          // the picture with the changes made
  std::vector<int> changed;  // row-major cells that differ from the picture, ascending
};

FairFix FindFairFix(const PuzzleGrid& picture);

}  // namespace puzzle
