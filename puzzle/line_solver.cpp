#include "puzzle/line_solver.h"

#include <vector>

namespace puzzle {

// Placements are counted by reachability from both ends: fits_before[j][i] says whether the first i
// cells can hold the first j runs (with the cell after run j-1 free), fits_after[j][i] whether
// cells i.. can hold runs j.. . A run placement is possible when both sides fit around it.
bool SolveLine(const Clue& clue, std::span<int8_t> line) {
  const int n = static_cast<int>(line.size());
  const int k = static_cast<int>(clue.size());
  std::vector<int> empties_before(n + 1, 0);  // prefix count of known-empty cells
  for (int i = 0; i < n; ++i) empties_before[i + 1] = empties_before[i] + (line[i] == kEmpty);
  auto can_fill = [&](int from, int to) { return empties_before[to] == empties_before[from]; };
  auto not_filled = [&](int i) { return line[i] != kFilled; };

  // before[j][i]: cells [0, i) hold runs 0..j-1 and nothing else.
  std::vector<std::vector<char>> before(k + 1, std::vector<char>(n + 1, 0));
  before[0][0] = 1;
  for (int i = 1; i <= n; ++i) before[0][i] = before[0][i - 1] && not_filled(i - 1);
  for (int j = 0; j < k; ++j) {
    const int len = clue[j];
    for (int i = 1; i <= n; ++i) {
      bool ok = before[j + 1][i - 1] && not_filled(i - 1);
      const int start = i - len;
      if (!ok && start >= 0 && can_fill(start, i)) {
        if (j == 0)
          ok = before[0][start];
        else
          ok = start >= 1 && not_filled(start - 1) && before[j][start - 1];
      }
      before[j + 1][i] = ok;
    }
  }
  if (!before[k][n]) return false;

  // after[j][i]: cells [i, n) hold runs j..k-1 and nothing else.
  std::vector<std::vector<char>> after(k + 1, std::vector<char>(n + 2, 0));
  after[k][n] = 1;
  for (int i = n - 1; i >= 0; --i) after[k][i] = after[k][i + 1] && not_filled(i);
  for (int j = k - 1; j >= 0; --j) {
    const int len = clue[j];
    for (int i = n - 1; i >= 0; --i) {
      bool ok = after[j][i + 1] && not_filled(i);
      const int end = i + len;
      if (!ok && end <= n && can_fill(i, end)) {
        if (j == k - 1)
          ok = after[k][end];
        else
          ok = end < n && not_filled(end) && after[j + 1][end + 1];
      }
      after[j][i] = ok;
    }
  }

  std::vector<int> fill_cover(n + 1, 0);  // difference array of cells some placement fills
  std::vector<char> may_be_empty(n, 0);
  for (int i = 0; i < n; ++i) {
    if (!not_filled(i)) continue;
    for (int j = 0; j <= k && !may_be_empty[i]; ++j) may_be_empty[i] = before[j][i] && after[j][i + 1];
  }
  for (int j = 0; j < k; ++j) {
    const int len = clue[j];
    for (int start = 0; start + len <= n; ++start) {
      const int end = start + len;
      if (!can_fill(start, end)) continue;
      const bool left = j == 0 ? before[0][start] : start >= 1 && not_filled(start - 1) && before[j][start - 1];
      if (!left) continue;
      const bool right = j == k - 1 ? after[k][end] : end < n && not_filled(end) && after[j + 1][end + 1];
      if (!right) continue;
      ++fill_cover[start];
      --fill_cover[end];
    }
  }
  int cover = 0;
  for (int i = 0; i < n; ++i) {
    cover += fill_cover[i];
    const bool may_fill = cover > 0;
    if (!may_fill && !may_be_empty[i]) return false;
    if (line[i] == kUnknown) {
      if (!may_fill)
        line[i] = kEmpty;
      else if (!may_be_empty[i])
        line[i] = kFilled;
    }
  }
  return true;
}

}  // namespace puzzle
