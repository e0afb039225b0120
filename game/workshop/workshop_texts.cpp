#include "game/workshop/workshop_texts.h"

#include <algorithm>
#include <cmath>

namespace workshop {

std::string Fill(std::string_view text, int value) {
  std::string out(text);
  const std::string number = std::to_string(value);
  for (size_t at = out.find("{n}"); at != std::string::npos; at = out.find("{n}", at + number.size()))
    out.replace(at, 3, number);
  return out;
}

int LevelOf(const puzzle::Difficulty& difficulty) {
  return std::clamp(static_cast<int>(std::ceil(difficulty.score / 2.0)), 1, 5);
}

}  // namespace workshop
