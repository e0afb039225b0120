#pragma once
// What the desktop house ads show: the game's own chapters, each with a picture the player has
// already uncovered (never one still to be solved) and its name, and the ads' words, in the
// player's language.
#include <vector>

#include "services/house_ads.h"

std::vector<services::HouseAdCreative> HouseAdCreatives();
services::HouseAdTexts HouseAdTextsInLanguage();
