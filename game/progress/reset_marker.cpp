/*
 * Stores the marker as 1 under kKey and deletes the key, if present, to clear it.
 */
#include "game/progress/reset_marker.h"

#include "engine/platform/player_prefs.h"

namespace ResetMarker {
void Set() { engine::PlayerPrefs::SetInt(kKey, 1); }
void Clear() {
  if (engine::PlayerPrefs::HasKey(kKey)) engine::PlayerPrefs::DeleteKey(kKey);
}
bool IsSet() { return engine::PlayerPrefs::GetInt(kKey) != 0; }
}  // namespace ResetMarker
