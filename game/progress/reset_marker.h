#pragma once
// A reset of all puzzles stays done even when its cloud upload does not land (offline, no
// sign-in, the game quit too early): a stored marker says that no upload has succeeded since the
// reset, so whatever the cloud holds is older than the reset and is refused at the next start.
// Any later successful upload (the reset's own or a later clear's) removes the marker.
namespace ResetMarker {
inline constexpr const char* kKey = "iResetPending";

void Set();
void Clear();
bool IsSet();
}  // namespace ResetMarker
