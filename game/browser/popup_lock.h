#pragma once
// The locked-chapter dialog.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class PopupLock : public GameScreen {
  ENGINE_COMPONENT(PopupLock)
};
