#pragma once
// Whether a player's picture makes a fair puzzle: one answer, reached by line logic alone, and how
// hard it is by the same measure as the chapters. When it is not fair, the cells line logic cannot
// settle are named so the editor can show them.
#include <vector>

#include "puzzle/difficulty.h"
#include "puzzle/grid_solver.h"
#include "puzzle/puzzle_grid.h"

namespace puzzle {

enum class FairnessProblem {
  None,           // fair
  Blank,          // nothing is filled: no picture to find
  NeedsGuessing,  // one answer, but line logic stops before it
  Ambiguous,      // more than one picture fits the clues
};

struct FairnessVerdict {
  FairnessProblem problem = FairnessProblem::Blank;
  std::vector<int> unsettled;  // row-major cells line logic leaves open
  Difficulty difficulty;       // measured only when fair
  bool Fair() const { return problem == FairnessProblem::None; }
};

// `search_when_stuck` tells guessing from ambiguity with a bounded search; without it a stuck
// puzzle is reported as needing guesses.
FairnessVerdict CheckFairness(const PuzzleGrid& grid, bool search_when_stuck = true);

}  // namespace puzzle
