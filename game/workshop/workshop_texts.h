#pragma once
// The difficulty level the workshop's labels show.
#include "puzzle/difficulty.h"

namespace workshop {

// The difficulty as a level from 1 to 5 for the player.
int LevelOf(const puzzle::Difficulty& difficulty);

}  // namespace workshop
