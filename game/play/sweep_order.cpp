/*
 * Walks outwards from the origin with two indices until the longer side runs out.
 */
#include "game/play/sweep_order.h"

std::vector<std::vector<int>> SweepSteps(int count, int origin) {
  std::vector<std::vector<int>> steps;
  steps.push_back({origin - 1});
  int right = origin;
  int left = origin - 2;
  // With count 5 and origin 4 the left side is longer: {3}, {2,4}, {1}, {0}.
  if (count - origin < origin - 1) {
    for (; left >= 0; ++right, --left) {
      std::vector<int> step{left};
      if (right < count) step.push_back(right);
      steps.push_back(step);
    }
  } else {
    for (; right < count; ++right, --left) {
      std::vector<int> step{right};
      if (left >= 0) step.push_back(left);
      steps.push_back(step);
    }
  }
  return steps;
}
