#pragma once
// Where the game plugs into the desktop program (game_start.cpp is the game's to fill in).
// Before StartGame, run_app.cpp has applied --lang, --data-dir and --assets, and opened the
// window, the fonts (label metrics installed), the picture loader and the sound device; the
// world exists and is current. StartGame builds what the first frame shows (a scene through
// world.scenes(), the services from the options); the frame loop then runs the world until
// the window closes, a script ends or engine::Platform::Quit() is called.
#include "app/options.h"

namespace engine {
class World;
}

namespace app {

// False (with log lines saying why) stops the program with exit status 1.
bool StartGame(const Options& options, engine::World& world);

// --play: whether the content has that puzzle, checked before the window opens (the lock of a
// later chapter needs the stored progress and is checked when the puzzle opens); returns 0, or 2
// with a line saying what is wrong.
int CheckPlayTarget(const Options& options);

// --check-content: checks the content without opening a window; returns the exit status.
int CheckContent(const Options& options);

}  // namespace app
