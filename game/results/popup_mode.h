#pragma once
// The life-mode change dialog of the settings during play.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class PopupMode : public GameScreen {
  ENGINE_COMPONENT(PopupMode)
};
