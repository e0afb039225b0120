#pragma once
// How much thinking a puzzle asks of a player, read off line logic: how many rounds of looking at
// every line it takes, how many of those rounds move only a little (the player hunts for the one
// line that gives), and how much of the board no single line gives away.
#include "puzzle/puzzle_grid.h"

namespace puzzle {

struct Difficulty {
  bool solvable = false;      // line logic alone reaches the solution
  int depth = 0;              // rounds, each solving every line against the board as the round began
  int narrow_rounds = 0;      // rounds that settle fewer cells than one line holds
  double multi_line = 0;      // share of cells that no line decides alone on an empty board
  double score = 0;           // one figure to order puzzles by; grows with all of the above

  // Two looks at the lines settle it and a first look gives most of it away.
  bool NearlyFree() const { return depth <= 2 && multi_line <= 0.25; }
};

Difficulty MeasureDifficulty(const Clues& clues);

}  // namespace puzzle
