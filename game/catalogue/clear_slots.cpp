/*
 * Walks the stages once with one running counter, so a slot number is also the index of that
 * puzzle's flag in the clear list.
 */
#include "game/catalogue/clear_slots.h"

namespace Picross {

int NumberClearSlots(Chapter& chapter, const std::vector<std::string>& clearInfoList) {
  auto solved = [&](int slot) { return slot < static_cast<int>(clearInfoList.size()) && clearInfoList[slot] == "1"; };
  int slot = 0;
  for (Stage& stage : chapter.stages) {
    if (!stage.IsBig()) {
      stage.iClearIdx = slot;
      stage.completed = solved(slot);
      ++slot;
      continue;
    }
    // A big stage has no number of its own: four pieces after two small stages take slots 2 to 5.
    bool all = true;
    for (SplitInfo& split : stage.splitInfos) {
      split.iClearIdx = slot;
      split.completed = solved(slot);
      all = all && split.completed;
      ++slot;
    }
    stage.completed = all;
  }
  return slot;
}

}  // namespace Picross
