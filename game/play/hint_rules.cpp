/*
 * Draws candidates at random by shrinking a private copy of the list, so the result comes in draw
 * order.
 */
#include "game/play/hint_rules.h"

#include <algorithm>

std::vector<std::pair<int, int>> PickHintCells(std::vector<std::pair<int, int>> candidates, int count,
                                               const std::function<int(int)>& randomIndex) {
  if (static_cast<int>(candidates.size()) <= count) return candidates;
  std::vector<std::pair<int, int>> chosen;
  chosen.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) {
    int remaining = static_cast<int>(candidates.size());
    // Keeps an out-of-range index inside the list, which is never empty here because it started
    // longer than count.
    int k = std::clamp(randomIndex(remaining), 0, remaining - 1);
    chosen.push_back(candidates[k]);
    candidates.erase(candidates.begin() + k);
  }
  return chosen;
}
