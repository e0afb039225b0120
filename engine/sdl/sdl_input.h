#pragma once
// Window events into the engine: the mouse (and touches, which SDL reports as the mouse) as the
// primary pointer; Escape, the Android back key and the mouse's back button as the back key;
// arrows, Z/F (fill), X (cross), C/Enter/Space (apply) as the board's keypad; resizes; quit.
#include "engine/sdl/sdl_window.h"

union SDL_Event;

namespace engine {

class PointerInput;

struct EventOutcome {
  bool quit = false;
  bool redraw = false;  // the window was resized or uncovered
};

void HandleEvent(const SDL_Event& event, SdlWindow& window, PointerInput& input, EventOutcome& outcome);
// Every pending event.
EventOutcome PollEvents(SdlWindow& window, PointerInput& input);

}  // namespace engine
