#pragma once
// Small text helpers of the workshop's labels.
#include <string>
#include <string_view>

#include "puzzle/difficulty.h"

namespace workshop {

// The text with every "{n}" replaced by value.
std::string Fill(std::string_view text, int value);
// The difficulty as a level from 1 to 5 for the player.
int LevelOf(const puzzle::Difficulty& difficulty);

}  // namespace workshop
