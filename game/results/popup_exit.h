#pragma once
// The exit dialog of the chapter map: quit, the store page, or stay.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class PopupExit : public GameScreen {
  ENGINE_COMPONENT(PopupExit)
};
