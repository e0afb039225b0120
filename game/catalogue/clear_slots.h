#pragma once
// Numbering of the progress chapter's clear slots: one per small stage, one per sub-puzzle of a
// big stage, in stage order; the solved flags come from the clear list.
#include <string>
#include <vector>

#include "game/catalogue/chapter.h"

namespace Picross {

// Assigns iClearIdx and completed to every stage and sub-puzzle of chapter and returns the number
// of slots. Entries missing from clearInfoList count as unsolved.
int NumberClearSlots(Chapter& chapter, const std::vector<std::string>& clearInfoList);

}  // namespace Picross
