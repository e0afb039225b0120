#pragma once
// The chapter map's progress steps as plain numbers: a chapter's clear slots fall into three
// steps (the remainder goes to the last), and the step row shows how far the clears reach.
#include <array>

namespace StepRules {

// Slots of steps 1, 2 and 3: [n, n, n + total mod 3] with n = total / 3.
std::array<int, 3> SplitSteps(int totalSplit);

// Part of a step that inStep cleared slots fill, kept within 0..1 (an empty step reads full).
float StepFraction(int inStep, int stepSlots);

// What the step row shows for a progress chapter with `cleared` of `totalSplit` slots cleared:
// the highest opened step (1..3, also the number of opened boxes) and the three bars' fills.
struct Row {
  int stepOpen = 1;
  std::array<float, 3> fill{};
};
Row RowOf(int totalSplit, int cleared);

}  // namespace StepRules
