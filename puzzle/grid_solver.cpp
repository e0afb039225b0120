/*
 * Solves whole grids by repeating the line solver, and counts solutions by guessing where that
 * stops. SolveByLines sweeps over the lines whose cells have changed until nothing moves. The
 * search runs it on each board before guessing, then branches on one open cell, depth first. Lines
 * share one numbering throughout the sweeps: rows from 0 to h - 1, then columns from h on.
 */
#include "puzzle/grid_solver.h"

#include <algorithm>

#include "puzzle/line_solver.h"

namespace puzzle {

int LineSolveResult::UnknownCount() const { return static_cast<int>(std::count(cells.begin(), cells.end(), kUnknown)); }

std::vector<int> LineSolveResult::UnknownCells() const {
  std::vector<int> unknown;
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == kUnknown) unknown.push_back(static_cast<int>(i));
  return unknown;
}

namespace {

// Copies line `index` (rows first, then columns) out of the grid, solves it and writes it back.
// Marks the crossing lines of changed cells dirty.
bool SolveOneLine(const Clues& clues, std::vector<int8_t>& cells, int index, std::vector<char>& dirty, bool& changed) {
  const int w = clues.width, h = clues.height;
  const bool is_row = index < h;
  const int n = is_row ? w : h;
  // Lines of up to 64 cells use the stack; this runs for every dirty line of every sweep, so it
  // spares an allocation.
  int8_t buffer[64];
  std::vector<int8_t> heap;
  int8_t* line = buffer;
  if (n > 64) {
    heap.resize(n);
    line = heap.data();
  }
  auto cell_index = [&](int i) { return is_row ? index * w + i : i * w + (index - h); };
  for (int i = 0; i < n; ++i) line[i] = cells[cell_index(i)];
  const Clue& clue = is_row ? clues.rows[index] : clues.columns[index - h];
  if (!SolveLine(clue, std::span<int8_t>(line, n))) return false;
  for (int i = 0; i < n; ++i) {
    int8_t& cell = cells[cell_index(i)];
    if (cell == line[i]) continue;
    cell = line[i];
    changed = true;
    // A row's cell i lies in column i, which is line h + i; a column's cell i lies in row i.
    dirty[is_row ? h + i : i] = 1;
  }
  return true;
}

}  // namespace

LineSolveResult SolveByLines(const Clues& clues, std::vector<int8_t> start) {
  const int w = clues.width, h = clues.height;
  LineSolveResult result;
  // An empty start means a blank board. A given one must hold w * h cells.
  result.cells = start.empty() ? std::vector<int8_t>(static_cast<size_t>(w) * h, kUnknown) : std::move(start);
  std::vector<char> dirty(w + h, 1);
  bool any_dirty = true;
  while (any_dirty) {
    ++result.sweeps;
    // Marks go to the next sweep, but cells are written in place, so later lines of this sweep
    // already see them.
    std::vector<char> next(w + h, 0);
    bool changed = false;
    for (int line = 0; line < w + h; ++line) {
      if (!dirty[line]) continue;
      if (!SolveOneLine(clues, result.cells, line, next, changed)) {
        // The cells stay as far as they were filled, so they are no solution.
        result.status = LineSolveStatus::Contradiction;
        return result;
      }
    }
    dirty.swap(next);
    any_dirty = std::find(dirty.begin(), dirty.end(), 1) != dirty.end();
  }
  result.status = result.UnknownCount() == 0 ? LineSolveStatus::Solved : LineSolveStatus::Stuck;
  return result;
}

// Solves each line once from blank, sharing no findings between lines. A cell counts if its row or
// its column settles it: 10 of 25 cells give 0.4. A line that contradicts itself adds nothing.
double FirstPassRatio(const Clues& clues) {
  const int w = clues.width, h = clues.height;
  if (w == 0 || h == 0) return 0;
  std::vector<char> known(static_cast<size_t>(w) * h, 0);
  std::vector<int8_t> line;
  for (int y = 0; y < h; ++y) {
    line.assign(w, kUnknown);
    if (!SolveLine(clues.rows[y], line)) continue;
    for (int x = 0; x < w; ++x) known[y * w + x] |= line[x] != kUnknown;
  }
  for (int x = 0; x < w; ++x) {
    line.assign(h, kUnknown);
    if (!SolveLine(clues.columns[x], line)) continue;
    for (int y = 0; y < h; ++y) known[y * w + x] |= line[y] != kUnknown;
  }
  return double(std::count(known.begin(), known.end(), 1)) / known.size();
}

namespace {

// Holds the clues by reference, so they must outlive the search. Budget and result are shared by
// all levels of the recursion.
struct Search {
  const Clues& clues;
  long budget;
  SearchResult result;

  // Guesses the unknown cell whose row and column are closest to done, filled first.
  void Run(std::vector<int8_t> cells) {
    // Two solutions already prove ambiguity, so looking for more would change nothing.
    if (result.solutions.size() >= 2 || result.nodes >= budget) return;
    LineSolveResult solved = SolveByLines(clues, std::move(cells));
    if (solved.status == LineSolveStatus::Contradiction) return;
    if (solved.status == LineSolveStatus::Solved) {
      PuzzleGrid grid(clues.width, clues.height);
      for (size_t i = 0; i < solved.cells.size(); ++i) grid.cells[i] = solved.cells[i] == kFilled;
      result.solutions.push_back(std::move(grid));
      return;
    }
    // The board is stuck here, so at least one cell is unknown and the pick is never -1.
    const int pick = PickCell(solved.cells);
    // The two values exclude each other, so solutions from the two branches always differ. Each
    // branch works on its own copy of the board.
    for (int8_t value : {kFilled, kEmpty}) {
      if (result.solutions.size() >= 2 || result.nodes >= budget) return;
      ++result.nodes;
      std::vector<int8_t> guess = solved.cells;
      guess[pick] = value;
      Run(std::move(guess));
    }
  }

  int PickCell(const std::vector<int8_t>& cells) const {
    const int w = clues.width, h = clues.height;
    std::vector<int> row_known(h, 0), col_known(w, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (cells[y * w + x] != kUnknown) ++row_known[y], ++col_known[x];
    int best = -1, best_score = -1;
    for (int i = 0; i < w * h; ++i) {
      if (cells[i] != kUnknown) continue;
      const int score = row_known[i / w] + col_known[i % w];
      // Starting from -1 accepts even a cell with nothing known around it; on a tie the first cell
      // stays.
      if (score > best_score) best = i, best_score = score;
    }
    return best;
  }
};

}  // namespace

SearchResult CountSolutions(const Clues& clues, long node_budget) {
  Search search{clues, node_budget, {}};
  search.Run({});
  SearchResult& r = search.result;
  // Tested after ambiguity below, because two solutions stand as proof even when the budget is
  // spent. With fewer, a spent budget leaves the answer open.
  const bool exhausted = r.nodes >= node_budget;
  if (r.solutions.size() >= 2)
    r.count = SolutionCount::Ambiguous;
  else if (exhausted)
    r.count = SolutionCount::Undecided;
  else
    r.count = r.solutions.empty() ? SolutionCount::None : SolutionCount::Unique;
  // r is a reference into the search, so without the move the solutions would be copied.
  return std::move(r);
}

}  // namespace puzzle
