#pragma once
// A message the player sees even when no window of the game is open yet.
#include <string>

namespace engine {

// A modal box with one button; does nothing where no display can show it.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
