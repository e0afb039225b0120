#pragma once
// The paged list of the viewed chapter's stages, over the chapter map.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class ListView : public GameScreen {
  ENGINE_COMPONENT(ListView)
};
