#pragma once
// Asked over the settings on the board: changing the life mode restarts the puzzle in play.
#include "game/results/popup_set_question.h"

class PopupMode : public PopupSetQuestion {
  ENGINE_COMPONENT(PopupMode)
};
