/*
 * Holds the allowed range of the integer preferences in one table and brings stored values back
 * into it, returning the text of each repair for the caller to log. The repair walks the table, so
 * a new preference needs only a new row.
 */
#include "game/progress/stored_ranges.h"

#include <algorithm>
#include <climits>

#include "engine/platform/player_prefs.h"

using engine::PlayerPrefs;

const std::vector<StoredRange>& StoredRanges() {
  // iChapter goes one past the ten viewable chapters, because clearing chapter 10 stores 11.
  static const std::vector<StoredRange> ranges = {
      {"iChapter", 1, 11, true},
      {"iAutoX", 0, 1},
      {"iCheckError", 0, 1},
      {"iBColor", 0, 5, false, true},
      {"iBgm", 0, 1},
      {"iSound", 0, 1},
      {"iPopIntro", 0, 1},
      {"iPopHowMain", 0, 1},
      {"iPopHow1", 0, 1},
      {"iPopHow2", 0, 1},
      {"iPopHow3", 0, 1},
      {"iPopLife", 0, 1},
      {"iOneHand", 0, 1},
      {"iGameNum", 0, INT_MAX},
  };
  return ranges;
}

std::vector<std::string> RepairStoredRanges() {
  std::vector<std::string> repaired;
  engine::PrefsBatch batch;
  for (const StoredRange& range : StoredRanges()) {
    if (!range.required && !PlayerPrefs::HasKey(range.key)) continue;
    const int value = PlayerPrefs::GetInt(range.key);
    if (value >= range.lowest && value <= range.highest) continue;
    // An iChapter of 14 becomes 11, the nearest end, whereas an iBColor of 9 becomes 0 and not 5.
    const int kept = range.outsideReadsAsLowest ? range.lowest : std::clamp(value, range.lowest, range.highest);
    repaired.push_back(std::string(range.key) + " " + std::to_string(value) + " is outside " +
                       std::to_string(range.lowest) + " to " + std::to_string(range.highest) + "; using " +
                       std::to_string(kept));
    PlayerPrefs::SetInt(range.key, kept);
  }
  return repaired;
}
