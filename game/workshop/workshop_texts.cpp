/*
 * Halves a score, rounds up and clamps: 5 gives 3, 0 gives 1.
 */
#include "game/workshop/workshop_texts.h"

#include <algorithm>
#include <cmath>

namespace workshop {

int LevelOf(const puzzle::Difficulty& difficulty) {
  return std::clamp(static_cast<int>(std::ceil(difficulty.score / 2.0)), 1, 5);
}

}  // namespace workshop
