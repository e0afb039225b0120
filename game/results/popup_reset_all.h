#pragma once
// The reset-all-progress question of the settings.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class PopupResetAll : public GameScreen {
  ENGINE_COMPONENT(PopupResetAll)
};
