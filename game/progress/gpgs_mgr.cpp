/*
 * Signs the player in and moves one text to and from the saved-games service through callbacks.
 * Saving and loading both need a signed-in platform and take two steps: open the saved game by
 * name, then commit or read with the metadata that the opening returned. A request that stops
 * before its second step ends without calling back, so callers must not wait for an answer.
 */
#include "game/progress/gpgs_mgr.h"

#include <cstdint>
#include <vector>

using services::SavedGameMetadata;
using services::SavedGameRequestStatus;

bool GPGSMgr::Authenticated() const { return services::ActivePlayGamesPlatform()->IsAuthenticated(); }

services::SavedGameClient* GPGSMgr::SavedGame() const { return services::ActivePlayGamesPlatform()->SavedGame(); }

void GPGSMgr::Authenticate(std::function<void(bool)> callback) {
  auto platform = services::ActivePlayGamesPlatform();
  // The flag keeps a second call from starting another sign-in while the first is still open.
  if (platform->IsAuthenticated() || authenticating_) return;
  services::PlayGamesClientConfiguration configuration;
  configuration.savedGamesEnabled = true;
  platform->Initialize(configuration);
  platform->Activate();
  // Set before the request, so that an answer arriving at once still leaves it false.
  authenticating_ = true;
  platform->Authenticate([this, callback = std::move(callback)](bool success) {
    // Cleared before the callback runs, so the callback sees the finished state and may sign in
    // again.
    authenticating_ = false;
    if (callback) callback(success);
  });
}

void GPGSMgr::SaveCloud(const std::string& saveData, std::function<void(bool)> onCloudSaved) {
  auto platform = services::ActivePlayGamesPlatform();
  if (!platform->IsAuthenticated() || !platform->SavedGame()) return;
  // The bytes are copied into the request because saveData is a reference and may be gone when the
  // answer comes.
  std::vector<uint8_t> bytes(saveData.begin(), saveData.end());
  platform->SavedGame()->OpenWithAutomaticConflictResolution(
      SAVE_FILE_NAME, services::DataSource::ReadCacheOrNetwork, services::ConflictResolutionStrategy::UseLastKnownGood,
      [platform, bytes = std::move(bytes), onCloudSaved = std::move(onCloudSaved)](SavedGameRequestStatus status,
                                                                                   const SavedGameMetadata& game) {
        // The client is tested again because the answer can arrive later, when the state checked
        // above may have changed.
        if (status != SavedGameRequestStatus::Success || !platform->SavedGame()) return;
        // The metadata from the opening tells the service which saved game to overwrite.
        platform->SavedGame()->CommitUpdate(game, {}, bytes,
                                            [onCloudSaved](SavedGameRequestStatus status, const SavedGameMetadata&) {
                                              if (onCloudSaved) onCloudSaved(status == SavedGameRequestStatus::Success);
                                            });
      });
}

void GPGSMgr::LoadCloud(std::function<void(std::optional<std::string>)> onCloudLoaded) {
  auto platform = services::ActivePlayGamesPlatform();
  if (!platform->IsAuthenticated() || !platform->SavedGame()) return;
  platform->SavedGame()->OpenWithAutomaticConflictResolution(
      SAVE_FILE_NAME, services::DataSource::ReadCacheOrNetwork, services::ConflictResolutionStrategy::UseLastKnownGood,
      [platform, onCloudLoaded = std::move(onCloudLoaded)](SavedGameRequestStatus status,
                                                           const SavedGameMetadata& game) {
        // A failed opening ends here without a callback, unlike a failed read below.
        if (status != SavedGameRequestStatus::Success || !platform->SavedGame()) return;
        platform->SavedGame()->ReadBinaryData(
            game, [onCloudLoaded](SavedGameRequestStatus status, const std::vector<uint8_t>& data) {
              if (!onCloudLoaded) return;
              // An empty saved game arrives as an empty string and a failed read as nullopt;
              // ProcessCloudData treats the two differently.
              if (status == SavedGameRequestStatus::Success)
                onCloudLoaded(std::string(data.begin(), data.end()));
              else
                onCloudLoaded(std::nullopt);
            });
      });
}
