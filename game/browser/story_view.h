#pragma once
// The story panel the map's Story button opens.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class StoryView : public GameScreen {
  ENGINE_COMPONENT(StoryView)
};
