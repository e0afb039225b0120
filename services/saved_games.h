#pragma once
// The saved-games service the cloud copy of the progress goes through: a games platform with a
// local player who signs in, and a saved-games client that opens, commits and reads named saved
// games. Every operation returns at once; its completion arrives later on the main loop, or never.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

enum class ConflictResolutionStrategy { UseLastKnownGood, UseMostRecentlySaved };

// A saved game as the service describes it; only an open one can be committed or read.
struct SavedGameMetadata {
  std::string filename;
  bool isOpen = false;
};

// Changes to the metadata written with a commit; the game writes none.
struct SavedGameMetadataUpdate {};

class SavedGameClient {
 public:
  using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;

  virtual ~SavedGameClient() = default;
  virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                   ConflictResolutionStrategy strategy, OpenCallback done) = 0;
  virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                            std::vector<uint8_t> data, CommitCallback done) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) = 0;
};

struct PlayGamesClientConfiguration {
  bool savedGamesEnabled = false;
};

class PlayGamesPlatform {
 public:
  virtual ~PlayGamesPlatform() = default;
  virtual void Initialize(const PlayGamesClientConfiguration& configuration) = 0;
  // Makes this the active social platform.
  virtual void Activate() = 0;
  // The local player is signed in.
  virtual bool IsAuthenticated() const = 0;
  // Signs the local player in; done runs once with the outcome.
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  // nullptr until Initialize with saved games enabled.
  virtual SavedGameClient* SavedGame() = 0;
};

// The platform the game uses. The app installs the desktop one for its cloud folder; when none is
// installed, the first use makes one for DataDir()/cloud.
void SetPlayGamesPlatform(std::shared_ptr<PlayGamesPlatform> platform);
std::shared_ptr<PlayGamesPlatform> ActivePlayGamesPlatform();

}  // namespace services
