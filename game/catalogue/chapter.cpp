/*
 * Derives a stage's run-time fields from its stored ones and answers completion from the flags
 * below it.
 */
#include "game/catalogue/chapter.h"

#include <algorithm>
#include <cstdint>

#include "game/catalogue/text_tokens.h"

namespace Picross {

void Stage::StageIni() {
  std::vector<std::string_view> tokens = SplitTokens(name, '_');
  // Missing tokens read as empty and unparsable numbers become 0, leaving the complaint to the
  // catalogue's checks.
  auto token = [&](size_t i) { return i < tokens.size() ? tokens[i] : std::string_view(); };
  index = ParseDecimal(token(1)).value_or(0);
  xCount = ParseDecimal(token(2)).value_or(0);
  yCount = ParseDecimal(token(3)).value_or(0);
  name2 = {std::string(token(4)), std::string(token(5))};
}

// Call it once per stage: on a height of 100, y 10 and h 20 give 70, and a second call gives 10
// again.
void Stage::ReSetY(int atlasHeight) {
  // A record may hold any int; a result beyond int is outside the atlas either way.
  const int64_t flipped = int64_t{atlasHeight} - y - h;
  y = static_cast<int>(std::clamp<int64_t>(flipped, INT32_MIN, INT32_MAX));
}

bool Stage::IsCompleted() {
  for (const SplitInfo& split : splitInfos)
    if (!split.completed) return false;
  completed = true;
  return true;
}

// Reads the stored flags only, so big stages need Stage::IsCompleted called first.
bool Chapter::IsCompleted() const {
  for (const Stage& stage : stages)
    if (!stage.completed) return false;
  return true;
}

}  // namespace Picross
