/*
 * Checks the stored number on each read, before it can be used as a table index, and returns 0 for
 * a bad one without writing that back.
 */
#include "game/progress/block_color_setting.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"

namespace BlockColorSetting {
int Read() {
  const int stored = engine::PlayerPrefs::GetInt("iBColor");
  if (stored >= 0 && stored < kCount) return stored;
  engine::Log::Warning("preferences " + engine::PlayerPrefs::Store().file().string() + ": iBColor " +
                       std::to_string(stored) + " is outside 0 to 5; using 0");
  return 0;
}
}  // namespace BlockColorSetting
