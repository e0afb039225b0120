#pragma once
// Solving a whole puzzle: line logic repeated until nothing changes, and a bounded search that
// tells a unique puzzle from an ambiguous one when line logic gets stuck.
#include <cstdint>
#include <vector>

#include "puzzle/puzzle_grid.h"

namespace puzzle {

enum class LineSolveStatus { Solved, Stuck, Contradiction };

struct LineSolveResult {
  LineSolveStatus status = LineSolveStatus::Stuck;
  std::vector<int8_t> cells;  // kUnknown, kEmpty or kFilled, row-major
  int sweeps = 0;             // rounds over the lines that changed in the round before
  int UnknownCount() const;
  std::vector<int> UnknownCells() const;  // row-major indices of the cells still unknown
};

// Line logic alone, starting from `start` (all unknown when empty).
LineSolveResult SolveByLines(const Clues& clues, std::vector<int8_t> start = {});

// Share of cells that each row and column decides on its own, on an empty board: how much of the
// puzzle a first look at every line gives away.
double FirstPassRatio(const Clues& clues);

enum class SolutionCount { None, Unique, Ambiguous, Undecided };

struct SearchResult {
  SolutionCount count = SolutionCount::Undecided;
  long nodes = 0;                     // guesses made
  std::vector<PuzzleGrid> solutions;  // up to two
};

// Depth-first search over guessed cells with line logic after every guess; gives up as
// Undecided after `node_budget` guesses.
SearchResult CountSolutions(const Clues& clues, long node_budget = 20000);

}  // namespace puzzle
