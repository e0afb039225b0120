#pragma once
// The desktop saved-games service: every saved game is one file in a folder (the user's data
// folder, or a folder a sync tool shares between machines). Signing in succeeds when the folder
// can be created and written; commits replace the file atomically; completions arrive on the main
// loop after the set latency. Tests set latency and failures on this same implementation.
#include <filesystem>
#include <memory>

#include "services/saved_games.h"

namespace services {

class FolderPlayGames : public PlayGamesPlatform,
                        public SavedGameClient,
                        public std::enable_shared_from_this<FolderPlayGames> {
 public:
  enum class Step { SignIn, Open, Commit, Read };

  explicit FolderPlayGames(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  // Seconds of unscaled game time between a request and its completion.
  void SetLatency(float seconds) { latency_ = seconds; }
  // A failing step completes with a failure and leaves the folder untouched.
  void SetFailure(Step step, bool fail);

  void Initialize(const PlayGamesClientConfiguration& configuration) override;
  void Activate() override { active_ = true; }
  bool IsAuthenticated() const override { return signedIn_; }
  void Authenticate(std::function<void(bool success)> done) override;
  SavedGameClient* SavedGame() override;

  void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                           ConflictResolutionStrategy strategy, OpenCallback done) override;
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> data,
                    CommitCallback done) override;
  void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override;

  bool active() const { return active_; }

 private:
  bool Fails(Step step) const { return failing_[static_cast<int>(step)]; }
  bool FolderUsable(std::string* why) const;
  SavedGameRequestStatus CheckGame(const SavedGameMetadata& game) const;

  std::filesystem::path folder_;
  float latency_ = 0;
  bool failing_[4] = {false, false, false, false};
  bool savedGamesEnabled_ = false;
  bool active_ = false;
  bool signedIn_ = false;
};

}  // namespace services
