#pragma once
// The dialog after a full reset: quit the game.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class PopupResetAllEnd : public GameScreen {
  ENGINE_COMPONENT(PopupResetAllEnd)
};
