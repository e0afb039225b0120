/*
 * Turns the state of an unfinished puzzle into one line of text and back. The separators are
 * nested: 3 lives, 2 hints, mode 1 and a single cell give 3_2_1_1,1,0|. Writing checks nothing;
 * reading checks from the outer fields inwards and stops at the first failure, so callers must
 * look at result before they use the other members.
 */
#include "game/play/play_state_text.h"

#include <charconv>
#include <string_view>

#include "engine/core/split_text.h"

namespace {

// Only the digits the game writes: no sign, no leading zero.
bool ReadInt(std::string_view text, int& out) {
  // A lone 0 passes but 07 does not. Testing the first character also keeps out the minus sign,
  // which from_chars would accept.
  if (text.empty() || (text.size() > 1 && text[0] == '0') || text[0] < '0' || text[0] > '9') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // A number too large for int sets error, and trailing characters, as in 12x, leave end short of
  // the text's end.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string FormatPlayState(int iRemainLife, int iRemainHint, int iLifeMode,
                            const std::vector<std::vector<CellRecord>>& aD) {
  std::string text =
      std::to_string(iRemainLife) + "_" + std::to_string(iRemainHint) + "_" + std::to_string(iLifeMode) + "_";
  for (const auto& row : aD)
    for (const CellRecord& cell : row)
      text += std::to_string(cell.iFrame) + "," + std::to_string(cell.iXFrame) + "," + std::to_string(cell.iAns) + "|";
  return text;
}

PlayStateRead ReadPlayState(const std::string& text, int iLifeMode, int cellCount, int maxLives) {
  PlayStateRead read;
  auto fields = engine::SplitText(text, '_');
  if (fields.size() != 4) {
    read.problem = "expected 4 fields joined by '_', found " + std::to_string(fields.size());
    return read;
  }
  // Compared before any number is read, so a text of the other mode gives OtherMode even when its
  // lives or cells are damaged.
  if (fields[2] != std::to_string(iLifeMode)) {
    read.result = PlayStateRead::Result::OtherMode;
    return read;
  }
  if (!ReadInt(fields[0], read.iRemainLife) || !ReadInt(fields[1], read.iRemainHint)) {
    read.problem = "lives or hints are not numbers";
    return read;
  }
  // A board in life mode is never stored without a life left: it ends on FAIL.
  const int leastLives = iLifeMode == 1 ? 1 : 0;
  if (read.iRemainLife < leastLives || read.iRemainLife > maxLives || read.iRemainHint < 0 ||
      read.iRemainHint > kHintsPerPuzzle) {
    read.problem = "lives " + std::to_string(read.iRemainLife) + " or hints " + std::to_string(read.iRemainHint) +
                   " out of range (" + std::to_string(leastLives) + " to " + std::to_string(maxLives) + ", 0 to " +
                   std::to_string(kHintsPerPuzzle) + ")";
    return read;
  }
  auto entries = engine::SplitText(fields[3], '|');
  // Every cell entry ends with '|', so the last piece is empty.
  if (entries.back().empty()) entries.pop_back();
  if (static_cast<int>(entries.size()) != cellCount) {
    read.problem = "holds " + std::to_string(entries.size()) + " cells, the board has " + std::to_string(cellCount);
    return read;
  }
  read.cells.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto values = engine::SplitText(entries[i], ',');
    CellRecord cell;
    bool ok = values.size() == 3 && ReadInt(values[0], cell.iFrame) && ReadInt(values[1], cell.iXFrame) &&
              ReadInt(values[2], cell.iAns) && cell.iFrame >= 1 && cell.iFrame <= 3 && cell.iXFrame >= 1 &&
              cell.iXFrame <= 2 && (cell.iAns == 0 || cell.iAns == 1);
    if (!ok) {
      // Drops the cells read so far, so a damaged text never hands out part of a board; lives and
      // hints keep their values.
      read.cells.clear();
      read.problem = "cell " + std::to_string(i) + " (\"" + std::string(entries[i]) + "\") does not read";
      return read;
    }
    read.cells.push_back(cell);
  }
  // result starts as Damaged, so the failing checks above only need to fill in problem.
  read.result = PlayStateRead::Result::Ok;
  return read;
}
