/*
 * Holds the fairness check to answers found by exhaustive counting, then uses that check to judge
 * the repairs. Small grids are compared with a table of how many pictures share each set of clues;
 * larger random ones only have to come out fair, with their list of changed cells matching a
 * direct comparison. For the size of a repair, trying each single flip supplies the lower bound.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "puzzle/fair_fix.h"
#include "puzzle/fairness.h"

namespace puzzle {
namespace {

// Bit i fills cell i, so counting bits from 0 to 65535 builds each 4 x 4 picture exactly once.
PuzzleGrid GridOfBits(int side, unsigned bits) {
  PuzzleGrid grid(side, side);
  for (int i = 0; i < side * side; ++i) grid.cells[i] = (bits >> i) & 1;
  return grid;
}

// The bar closes each line, keeping "1|1|" (two lines of one run) apart from "11|" (one line of
// two runs). A run takes one character, which is unique here because no run exceeds 4.
std::string Key(const Clues& clues) {
  std::string key;
  for (const auto* lines : {&clues.rows, &clues.columns})
    for (const Clue& clue : *lines) {
      for (int run : clue) key += char('0' + run);
      key += '|';
    }
  return key;
}

// Every 4 x 4 picture: the verdict agrees with a count of all pictures sharing its clues.
TEST(Fairness, VerdictsAgreeWithBruteForceOnEverySmallGrid) {
  constexpr int kSide = 4;
  std::map<std::string, int> pictures_per_clues;
  for (unsigned bits = 0; bits < (1u << (kSide * kSide)); ++bits)
    ++pictures_per_clues[Key(CluesOf(GridOfBits(kSide, bits)))];
  int fair = 0, guessing = 0, ambiguous = 0;
  // Starts at 1 because the blank picture has a verdict of its own, checked at the end; the table
  // above still counts it.
  for (unsigned bits = 1; bits < (1u << (kSide * kSide)); ++bits) {
    const PuzzleGrid grid = GridOfBits(kSide, bits);
    const int answers = pictures_per_clues[Key(CluesOf(grid))];
    const FairnessVerdict verdict = CheckFairness(grid);
    switch (verdict.problem) {
      case FairnessProblem::None: ++fair; EXPECT_EQ(answers, 1) << bits; break;
      case FairnessProblem::NeedsGuessing: ++guessing; EXPECT_EQ(answers, 1) << bits; break;
      case FairnessProblem::Ambiguous: ++ambiguous; EXPECT_GT(answers, 1) << bits; break;
      case FairnessProblem::Blank: ADD_FAILURE() << "a picture with cells read as blank: " << bits; break;
    }
    EXPECT_EQ(verdict.Fair(), verdict.unsettled.empty()) << bits;
    if (verdict.Fair()) {
      EXPECT_TRUE(verdict.difficulty.solvable) << bits;
    }
  }
  // Every kind of verdict occurs among them, so the table really tells them apart.
  EXPECT_GT(fair, 0);
  EXPECT_GT(guessing, 0);
  EXPECT_GT(ambiguous, 0);
  EXPECT_EQ(CheckFairness(PuzzleGrid(4, 4)).problem, FairnessProblem::Blank);
}

TEST(Fairness, NamesTheCellsLineLogicCannotSettle) {
  // Either diagonal of the 2 x 2 block in the corner gives the same clues.
  const PuzzleGrid grid = PuzzleGrid::FromRows({"#....", ".#...", ".....", ".....", "....."});
  // Filling cells 1 and 5 instead of 0 and 6 keeps each row and column clue at 1, so these four
  // stay open.
  const FairnessVerdict verdict = CheckFairness(grid);
  EXPECT_EQ(verdict.problem, FairnessProblem::Ambiguous);
  EXPECT_EQ(verdict.unsettled, (std::vector<int>{0, 1, 5, 6}));
}

void ExpectFairFix(const PuzzleGrid& picture, const FairFix& fix) {
  EXPECT_TRUE(CheckFairness(fix.fixed).Fair());
  std::vector<int> differ;
  // Indices are gathered in ascending order, so the fix must list its changes in that order,
  // without repeats or cells that kept their value.
  for (size_t i = 0; i < picture.cells.size(); ++i)
    if (picture.cells[i] != fix.fixed.cells[i]) differ.push_back(static_cast<int>(i));
  EXPECT_EQ(fix.changed, differ);
}

TEST(FairFix, AlwaysEndsWithAFairPuzzleOnRandomPictures) {
  std::mt19937 random(28);
  for (int side : {5, 10, 15, 20}) {
    for (double fill : {0.15, 0.5, 0.8}) {
      PuzzleGrid picture(side, side);
      std::bernoulli_distribution filled(fill);
      for (auto& cell : picture.cells) cell = filled(random);
      SCOPED_TRACE(testing::Message() << side << " a side, " << fill << " filled");
      ExpectFairFix(picture, FindFairFix(picture));
    }
  }
  const FairFix blank = FindFairFix(PuzzleGrid(5, 5));
  ExpectFairFix(PuzzleGrid(5, 5), blank);
  // Filling one cell is enough: its row and column clues of 1 leave it a single place.
  EXPECT_EQ(blank.changed.size(), 1u);
}

TEST(FairFix, ChangesNothingOnAFairPuzzle) {
  const PuzzleGrid heart = PuzzleGrid::FromRows({".#.#.", "#####", "#####", ".###.", "..#.."});
  ASSERT_TRUE(CheckFairness(heart).Fair());
  const FairFix fix = FindFairFix(heart);
  EXPECT_TRUE(fix.changed.empty());
  EXPECT_EQ(fix.fixed, heart);
}

// Where one change is enough (found by trying each cell), FIX makes exactly one; where two are
// the fewest (no single change works), it makes two.
TEST(FairFix, IsNoLargerThanTheSmallestFixOnKnownCases) {
  auto fair_after_one_flip = [](PuzzleGrid grid) {
    for (auto& cell : grid.cells) {
      // Each flip is undone before the next, so every candidate is exactly one cell away from the
      // picture.
      cell ^= 1;
      const bool fair = CheckFairness(grid, false).Fair();
      cell ^= 1;
      if (fair) return true;
    }
    return false;
  };
  std::mt19937 random(7);
  std::bernoulli_distribution filled(0.55);
  int single_fix_cases = 0;
  for (int n = 0; n < 200; ++n) {
    PuzzleGrid picture(5, 5);
    for (auto& cell : picture.cells) cell = filled(random);
    // What remains is unfair but one flip from fair, so its smallest fix is exactly one.
    if (CheckFairness(picture, false).Fair() || !fair_after_one_flip(picture)) continue;
    ++single_fix_cases;
    EXPECT_EQ(FindFairFix(picture).changed.size(), 1u) << n;
  }
  // Guards against the loop passing because nearly all pictures were skipped.
  EXPECT_GT(single_fix_cases, 10);

  // Two separate swapped diagonals: each needs its own change.
  const PuzzleGrid two = PuzzleGrid::FromRows(
      {"#.........", ".#........", "..........", "..........", "..........", "..........", "..........",
       "..........", "........#.", ".........#"});
  ASSERT_FALSE(fair_after_one_flip(two));
  const FairFix fix = FindFairFix(two);
  ExpectFairFix(two, fix);
  EXPECT_EQ(fix.changed.size(), 2u);
}

}  // namespace
}  // namespace puzzle
