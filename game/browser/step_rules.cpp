#include "game/browser/step_rules.h"

#include <algorithm>

namespace StepRules {

std::array<int, 3> SplitSteps(int totalSplit) {
  const int n = std::max(totalSplit, 0) / 3;
  return {n, n, n + std::max(totalSplit, 0) % 3};
}

float StepFraction(int inStep, int stepSlots) {
  if (stepSlots <= 0) return 1;
  return std::clamp(static_cast<float>(inStep) / static_cast<float>(stepSlots), 0.0f, 1.0f);
}

Row RowOf(int totalSplit, int cleared) {
  const std::array<int, 3> steps = SplitSteps(totalSplit);
  const int n = steps[0];
  Row row;
  if (cleared < n) {
    row.stepOpen = 1;
    row.fill[0] = StepFraction(cleared, steps[0]);
  } else if (cleared < 2 * n) {
    row.stepOpen = 2;
    row.fill = {1, StepFraction(cleared - n, steps[1]), 0};
  } else {
    // A count at or past the end shows the last step full rather than a fourth step.
    row.stepOpen = 3;
    row.fill = {1, 1, StepFraction(cleared - 2 * n, steps[2])};
  }
  return row;
}

}  // namespace StepRules
