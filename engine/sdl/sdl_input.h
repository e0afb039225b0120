#pragma once
// Window events into the engine: the mouse (and touches, which SDL reports as the mouse) as the
// primary pointer with its button (middle and Shift+left count as the right button); Escape, the
// Android back key and the mouse's back button as the back key; arrows, Z/F (fill), X (cross),
// C/Enter/Space (apply) as the board's keypad; Ctrl+Z (undo), Ctrl+Y and Ctrl+Shift+Z (redo), H
// (hint), P (pause) as the board's controls; F11 toggles full screen; resizes; quit.
// The app's pause (OnApplicationPause): a minimised window, or the phone's background, pauses;
// restoring (or maximising) the window, or the foreground, resumes. Focus alone does not pause:
// a game beside other windows keeps running.
#include "engine/sdl/sdl_window.h"

union SDL_Event;

namespace engine {

class World;

struct EventOutcome {
  bool quit = false;
  bool redraw = false;  // the window was resized or uncovered
};

// Pointer and keys go to the world's PointerInput, pauses to World::NotifyApplicationPause.
void HandleEvent(const SDL_Event& event, SdlWindow& window, World& world, EventOutcome& outcome);
// Every pending event.
EventOutcome PollEvents(SdlWindow& window, World& world);
// Sleeps until an event is pending (left in the queue) or seconds have passed; returns the real
// seconds it slept.
double WaitForEvent(double seconds);

}  // namespace engine
