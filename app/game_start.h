#pragma once
// Where the game plugs into the desktop program. run_app.cpp has set the language, the data
// and asset folders and opened the window, the fonts and the sound device; the world exists
// and is current. StartGame builds what the first frame shows; the frame loop then runs the
// world until it quits.
#include "app/options.h"

namespace engine {
class World;
}

namespace app {

// False (with log lines saying why) stops the program with exit status 1.
bool StartGame(const Options& options, engine::World& world);

// --check-content: checks the content without opening a window; returns the exit status.
int CheckContent(const Options& options);

}  // namespace app
