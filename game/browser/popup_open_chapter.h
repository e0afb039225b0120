#pragma once
// The chapter-completed dialog.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class PopupOpenChapter : public GameScreen {
  ENGINE_COMPONENT(PopupOpenChapter)
};
