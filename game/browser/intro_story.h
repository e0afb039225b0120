#pragma once
// The full-screen story of a chapter's opening, and the ending after chapter 10.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "game/shell/game_screen.h"

class IntroStory : public GameScreen {
  ENGINE_COMPONENT(IntroStory)
};
