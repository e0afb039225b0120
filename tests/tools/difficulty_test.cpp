#include <gtest/gtest.h>

#include "puzzle/difficulty.h"

namespace puzzle {
namespace {

TEST(Difficulty, CountsRoundsAndWhatNoSingleLineGives) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    bool solvable;
    int depth;
    double multi_line;
  } cases[] = {
      // Every line is full or blank: one look at each line settles it.
      {"full rows", {"###", "...", "###"}, true, 1, 0.0},
      // The columns' 1s say nothing alone; the rows' full runs settle the middle row, and the
      // columns then need a second round.
      {"a cross", {".#.", "###", ".#."}, true, 2, 4.0 / 9},
      // Two diagonals share every clue: line logic never starts.
      {"a diagonal", {"#.", ".#"}, false, 0, 0.0},
  };
  for (const Case& c : cases) {
    const Difficulty d = MeasureDifficulty(CluesOf(PuzzleGrid::FromRows(c.rows)));
    EXPECT_EQ(d.solvable, c.solvable) << c.what;
    EXPECT_EQ(d.depth, c.depth) << c.what;
    if (c.solvable) {
      EXPECT_NEAR(d.multi_line, c.multi_line, 1e-9) << c.what;
    }
  }
}

TEST(Difficulty, ScoreRisesWithDepth) {
  const Difficulty easy = MeasureDifficulty(CluesOf(PuzzleGrid::FromRows({"###", "...", "###"})));
  const Difficulty harder = MeasureDifficulty(CluesOf(PuzzleGrid::FromRows({".#.", "###", ".#."})));
  EXPECT_LT(easy.score, harder.score);
}

}  // namespace
}  // namespace puzzle
