#pragma once
// How much thinking a puzzle asks of a player, read off line logic: how many rounds of looking at
// every line it takes, and how much of the board no single line gives away.
#include "puzzle/puzzle_grid.h"

namespace puzzle {

struct Difficulty {
  bool solvable = false;      // line logic alone reaches the solution
  int depth = 0;              // rounds, each solving every line against the board as the round began
  double multi_line = 0;      // share of cells that no line decides alone on an empty board
  double score = 0;           // one figure to order puzzles by; grows with both of the above
};

Difficulty MeasureDifficulty(const Clues& clues);

}  // namespace puzzle
