#pragma once
// What makes a shipped puzzle good: one solution reached by line logic alone, neither empty nor
// full, and not given away by a first look at every line.
#include <string>
#include <vector>

#include "puzzle/grid_solver.h"
#include "puzzle/puzzle_grid.h"

namespace puzzle {

// A first look at the lines deciding more than this share of the cells leaves nothing to think about.
constexpr double kMaxFirstPassRatio = 0.85;

struct PuzzleAssessment {
  double fill = 0;        // share of filled cells
  double first_pass = 0;  // FirstPassRatio
  int sweeps = 0;         // rounds of line logic to the end
  LineSolveStatus status = LineSolveStatus::Stuck;
  std::vector<int> undecided;                   // cells line logic leaves open, row-major indices
  SolutionCount count = SolutionCount::Unique;  // searched only when line logic is stuck

  bool Good() const;
  std::string Problem() const;  // empty when Good()
};

// `search_when_stuck` runs the bounded search to say why line logic got stuck.
PuzzleAssessment AssessPuzzle(const PuzzleGrid& grid, bool search_when_stuck = true);

}  // namespace puzzle
