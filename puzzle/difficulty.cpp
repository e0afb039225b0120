#include "puzzle/difficulty.h"

#include <algorithm>
#include <vector>

#include "puzzle/grid_solver.h"
#include "puzzle/line_solver.h"

namespace puzzle {
namespace {

// One round: every line solved against `board` as it stands, the findings merged afterwards, so a
// cell found in this round helps only the next one. False on a contradiction.
bool SolveRound(const Clues& clues, const std::vector<int8_t>& board, std::vector<int8_t>& next) {
  const int w = clues.width, h = clues.height;
  next = board;
  std::vector<int8_t> line;
  for (int y = 0; y < h; ++y) {
    line.assign(board.begin() + y * w, board.begin() + (y + 1) * w);
    if (!SolveLine(clues.rows[y], line)) return false;
    for (int x = 0; x < w; ++x)
      if (line[x] != kUnknown) next[y * w + x] = line[x];
  }
  for (int x = 0; x < w; ++x) {
    line.resize(h);
    for (int y = 0; y < h; ++y) line[y] = board[y * w + x];
    if (!SolveLine(clues.columns[x], line)) return false;
    for (int y = 0; y < h; ++y)
      if (line[y] != kUnknown) next[y * w + x] = line[y];
  }
  return true;
}

}  // namespace

Difficulty MeasureDifficulty(const Clues& clues) {
  Difficulty d;
  const size_t n = static_cast<size_t>(clues.width) * clues.height;
  if (n == 0) return d;
  std::vector<int8_t> board(n, kUnknown), next;
  while (std::find(board.begin(), board.end(), kUnknown) != board.end()) {
    if (!SolveRound(clues, board, next) || next == board) return d;
    int settled = 0;
    for (size_t i = 0; i < n; ++i) settled += board[i] != next[i];
    if (settled < std::min(clues.width, clues.height)) ++d.narrow_rounds;
    board.swap(next);
    ++d.depth;
  }
  d.solvable = true;
  d.multi_line = 1.0 - FirstPassRatio(clues);
  d.score = (d.depth + d.narrow_rounds) * (0.5 + d.multi_line);
  return d;
}

}  // namespace puzzle
