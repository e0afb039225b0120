/*
 * Holds the games platform the program shares, filling an empty slot with a folder-based one.
 */
#include "services/saved_games.h"

#include "engine/platform/player_prefs.h"
#include "services/folder_play_games.h"

namespace services {

namespace {
std::shared_ptr<PlayGamesPlatform>& InstalledPlatform() {
  static std::shared_ptr<PlayGamesPlatform> platform;
  return platform;
}
}  // namespace

void SetPlayGamesPlatform(std::shared_ptr<PlayGamesPlatform> platform) { InstalledPlatform() = std::move(platform); }

// The caller shares ownership, so a platform in use survives being replaced by
// SetPlayGamesPlatform.
std::shared_ptr<PlayGamesPlatform> ActivePlayGamesPlatform() {
  if (!InstalledPlatform()) InstalledPlatform() = std::make_shared<FolderPlayGames>(engine::DataDir() / "cloud");
  return InstalledPlatform();
}

}  // namespace services
