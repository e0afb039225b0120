#pragma once
// The browser's side of the runtime. The page (web/) mounts the data folder on the browser's
// storage and reads it in before the game starts; here the game's half: scene files read on the
// main loop (no threads), every replace flushed to that storage, the page told how the start went,
// and the clock and input checks the browser's frame loop rests on.
namespace engine::web {

// Before the game's first object: threads off, the storage flush on.
void Prepare();
// The first frame is up (the page hides its loading screen), or the game could not start.
void TellPageStarted();
void TellPageFailed(int status);
// Seconds on a monotonic clock.
double NowSeconds();
// Whether input or a window change waits to be handled.
bool EventsPending();

}  // namespace engine::web
