#include <gtest/gtest.h>

#include "puzzle/grid_solver.h"
#include "puzzle/line_solver.h"
#include "puzzle/puzzle_quality.h"

namespace puzzle {
namespace {

// '?' unknown, '#' filled, '.' empty.
std::vector<int8_t> Line(const std::string& text) {
  std::vector<int8_t> line;
  for (char c : text) line.push_back(c == '?' ? kUnknown : c == '#' ? kFilled : kEmpty);
  return line;
}

std::string Text(const std::vector<int8_t>& line) {
  std::string text;
  for (int8_t c : line) text += c == kUnknown ? '?' : c == kFilled ? '#' : '.';
  return text;
}

TEST(LineSolver, DeducesWhatEveryPlacementAgreesOn) {
  struct Case {
    Clue clue;
    std::string before, after;
  } cases[] = {
      {{}, "?????", "....."},       {{5}, "?????", "#####"},
      {{3}, "?????", "??#??"},                                  // where the leftmost and rightmost placements overlap
      {{3, 1}, "?????", "###.#"},                               // the runs fill the line exactly
      {{1, 1}, "?????", "?????"},   {{2}, "?#???", "?#?.."},    // a known cell pins the run
      {{1, 2}, "#????", "#.?#?"},   {{2}, "???.?#", "....##"},  // a known empty cell keeps the run to its right
      {{1, 3}, "????#?", "???##?"},
  };
  for (const Case& c : cases) {
    std::vector<int8_t> line = Line(c.before);
    ASSERT_TRUE(SolveLine(c.clue, line)) << c.before;
    EXPECT_EQ(Text(line), c.after) << "clue of " << c.clue.size() << " runs on " << c.before;
  }
}

TEST(LineSolver, RefusesLinesThatContradictTheirClue) {
  struct Case {
    Clue clue;
    std::string line;
  } cases[] = {{{}, "??#??"}, {{3}, "?.?.?"}, {{1, 1}, "##???"}, {{4}, "???"}, {{3, 2}, "?????"}};
  for (const Case& c : cases) {
    std::vector<int8_t> line = Line(c.line);
    EXPECT_FALSE(SolveLine(c.clue, line)) << c.line;
  }
}

TEST(GridSolver, SolvesAUniquePuzzleByLinesAlone) {
  const PuzzleGrid picture = PuzzleGrid::FromRows({".###.", "####.", ".####", "..###", ".##.."});
  const LineSolveResult solved = SolveByLines(CluesOf(picture));
  ASSERT_EQ(solved.status, LineSolveStatus::Solved);
  for (size_t i = 0; i < picture.cells.size(); ++i) EXPECT_EQ(solved.cells[i], picture.cells[i]) << i;
  // Looking at each line alone decides columns 1 and 2 whole, three cells of column 3 and the
  // middle cells of rows 0 to 2: 13 of 25.
  EXPECT_DOUBLE_EQ(FirstPassRatio(CluesOf(picture)), 13.0 / 25);
  EXPECT_TRUE(AssessPuzzle(picture).Good());
}

TEST(GridSolver, TellsAnAmbiguousPuzzleFromAUniqueOneThatNeedsGuessing) {
  // Two diagonals share their clues: line logic cannot start and two solutions exist.
  const PuzzleGrid diagonal = PuzzleGrid::FromRows({"#.....", ".#....", "......", "......", "....#.", ".....#"});
  const SearchResult ambiguous = CountSolutions(CluesOf(diagonal));
  EXPECT_EQ(SolveByLines(CluesOf(diagonal)).status, LineSolveStatus::Stuck);
  EXPECT_EQ(ambiguous.count, SolutionCount::Ambiguous);
  ASSERT_EQ(ambiguous.solutions.size(), 2u);
  EXPECT_NE(ambiguous.solutions[0], ambiguous.solutions[1]);
  EXPECT_EQ(AssessPuzzle(diagonal).Problem().rfind("more than one solution", 0), 0u);

  // This one has exactly one solution (checked over all 2^25 grids when it was found), but line
  // logic leaves 14 cells open: only a guess finishes it.
  const PuzzleGrid needs_guess = PuzzleGrid::FromRows({"#....", "#...#", "...##", "..###", ".#..."});
  const LineSolveResult stuck = SolveByLines(CluesOf(needs_guess));
  EXPECT_EQ(stuck.status, LineSolveStatus::Stuck);
  EXPECT_EQ(stuck.UnknownCount(), 14);
  const SearchResult unique = CountSolutions(CluesOf(needs_guess));
  EXPECT_EQ(unique.count, SolutionCount::Unique);
  ASSERT_EQ(unique.solutions.size(), 1u);
  EXPECT_EQ(unique.solutions[0], needs_guess);
  EXPECT_EQ(AssessPuzzle(needs_guess).Problem().rfind("unique but needs guessing", 0), 0u);
}

TEST(GridSolver, SearchGivesUpWithinItsBudget) {
  const PuzzleGrid blank_diagonals =
      PuzzleGrid::FromRows({"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#....",
                            "......#...", ".......#..", "........#.", ".........#"});
  EXPECT_EQ(CountSolutions(CluesOf(blank_diagonals), 3).count, SolutionCount::Undecided);
}

TEST(PuzzleQuality, RefusesEmptyFullAndGivenAwayPuzzles) {
  EXPECT_EQ(AssessPuzzle(PuzzleGrid(5, 5)).Problem(), "empty");
  PuzzleGrid full(5, 5);
  full.cells.assign(25, 1);
  EXPECT_EQ(AssessPuzzle(full).Problem(), "full");
  // One filled row in a 10x10: every line decides itself at a glance.
  PuzzleGrid bar(10, 10);
  for (int x = 0; x < 10; ++x) bar.at(x, 4) = 1;
  EXPECT_EQ(AssessPuzzle(bar).Problem().rfind("too easy", 0), 0u);
}

}  // namespace
}  // namespace puzzle
