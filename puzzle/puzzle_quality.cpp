/*
 * Measures a picture and turns the measurements into a verdict. AssessPuzzle derives the clues
 * once and hands them to each solver, and Problem reads the stored results in a fixed order, the
 * first match deciding the text.
 */
#include "puzzle/puzzle_quality.h"

#include <cstdio>

namespace puzzle {

PuzzleAssessment AssessPuzzle(const PuzzleGrid& grid, bool search_when_stuck) {
  PuzzleAssessment a;
  a.fill = grid.FillRatio();
  const Clues clues = CluesOf(grid);
  a.first_pass = FirstPassRatio(clues);
  const LineSolveResult solved = SolveByLines(clues);
  a.status = solved.status;
  a.sweeps = solved.sweeps;
  a.undecided = solved.UnknownCells();
  if (a.status != LineSolveStatus::Solved && search_when_stuck) a.count = CountSolutions(clues).count;
  return a;
}

bool PuzzleAssessment::Good() const { return Problem().empty(); }

std::string PuzzleAssessment::Problem() const {
  // The ratio is a count divided by the cell total, so the extremes are exactly 0 and 1; a grid
  // without cells also counts as empty.
  if (fill == 0) return "empty";
  if (fill == 1) return "full";
  if (status == LineSolveStatus::Contradiction) return "clues contradict";  // cannot happen for a real picture
  if (status == LineSolveStatus::Stuck) {
    const std::string open = std::to_string(undecided.size()) + " cells open after line logic";
    switch (count) {
      case SolutionCount::Ambiguous:
        return "more than one solution (" + open + ")";
      case SolutionCount::Unique:
        return "unique but needs guessing (" + open + ")";
      default:
        return "not line-solvable (" + open + ")";
    }
  }
  // Reached only by line-solved puzzles; a ratio equal to the limit still passes.
  if (first_pass > kMaxFirstPassRatio) {
    char text[96];
    std::snprintf(text, sizeof text, "too easy: a first look decides %.0f%% of the cells", first_pass * 100);
    return text;
  }
  return "";
}

}  // namespace puzzle
