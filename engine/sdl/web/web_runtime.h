#pragma once
// The browser's side of the runtime. The page (web/) mounts the data folder on the browser's
// storage and reads it in before the game starts; here the game's half: scene files read on the
// main loop (no threads), every replace flushed to that storage, the page told how the start went,
// and the clock and input checks the browser's frame loop rests on.
namespace engine {
class SdlWindow;
}

namespace engine::web {

// Before the game's first object: threads off, the storage flush on.
void Prepare();
// The first frame is up (the page hides its loading screen); the game has ended (status 0: the
// player quit) or could not start.
void TellPageStarted();
void TellPageEnded(int status);
// Gives the window the size of the page's canvas in device pixels, so the game draws every pixel
// of a high-density screen itself (SDL's own high-DPI mode leaves a software-drawn window at a
// third of a phone's canvas). Cheap when nothing changed: called every frame, it also follows the
// page's resizes and turns. Window points are then device pixels; CssPixelsPerPoint converts.
void FitWindowToPage(SdlWindow& window);
double CssPixelsPerPoint(const SdlWindow& window);
// Seconds on a monotonic clock.
double NowSeconds();
// Whether input or a window change waits to be handled.
bool EventsPending();

}  // namespace engine::web
