#include "puzzle/fairness.h"

namespace puzzle {

// The verdict is taken after every stroke of the editor: a search that finds no second answer
// in this many guesses reports the puzzle as needing guesses rather than keep the player waiting.
constexpr long kLiveSearchBudget = 400;

FairnessVerdict CheckFairness(const PuzzleGrid& grid, bool search_when_stuck) {
  FairnessVerdict verdict;
  if (grid.FilledCount() == 0) return verdict;
  const Clues clues = CluesOf(grid);
  const LineSolveResult solved = SolveByLines(clues);
  if (solved.status == LineSolveStatus::Solved) {
    verdict.problem = FairnessProblem::None;
    verdict.difficulty = MeasureDifficulty(clues);
    return verdict;
  }
  // The clues come from a picture, so line logic never meets a contradiction: it is stuck.
  verdict.unsettled = solved.UnknownCells();
  verdict.problem = FairnessProblem::NeedsGuessing;
  if (search_when_stuck && CountSolutions(clues, kLiveSearchBudget).count == SolutionCount::Ambiguous)
    verdict.problem = FairnessProblem::Ambiguous;
  return verdict;
}

}  // namespace puzzle
