/*
 * Keeps saved games as files in one folder behind an asynchronous sign-in, open, commit and read
 * interface. Each request is posted to the completion queue and does its checks and file work when
 * the completion runs, so it sees the sign-in state of that moment and not of the call. A caller
 * signs in, opens a name to get metadata marked open, then passes that metadata to commit or read;
 * CheckGame enforces this order. Failures reach the caller through the callback.
 */
#include "services/folder_play_games.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/regular_file.h"
#include "services/completion_queue.h"

namespace services {

namespace {

constexpr std::size_t kMaxSavedGameBytes = 1u << 20;  // the progress text is under a kilobyte

// Saved-game names become file names: plain names only, never a path.
bool IsPlainName(const std::string& name) {
  // A std::string can hold a NUL in its middle, where the system would end the path, so the file
  // opened would not be the one named.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

FolderPlayGames::FolderPlayGames(std::filesystem::path folder) : folder_(std::move(folder)) {}

void FolderPlayGames::SetFailure(Step step, bool fail) { failing_[static_cast<int>(step)] = fail; }

void FolderPlayGames::Initialize(const PlayGamesClientConfiguration& configuration) {
  savedGamesEnabled_ = configuration.savedGamesEnabled;
}

// The client is this same object and the pointer does not own it; it is null until Initialize has
// enabled saved games.
SavedGameClient* FolderPlayGames::SavedGame() { return savedGamesEnabled_ ? this : nullptr; }

bool FolderPlayGames::FolderUsable(std::string* why) const {
  std::error_code error;
  std::string writeError;
  if (!engine::CreateUserFolder(folder_, &writeError)) {
    *why = "is not a folder that can be created";
    return false;
  }
  // Writing a probe file tests what creating the folder alone does not, since a folder that
  // already exists may be read-only.
  if (!engine::WriteFileAtomically(folder_ / ".signin", "", &writeError)) {
    *why = writeError;
    return false;
  }
  // This overload reports an error through its argument instead of throwing, and a probe left
  // behind does not fail the sign-in.
  std::filesystem::remove(folder_ / ".signin", error);
  return true;
}

void FolderPlayGames::Authenticate(std::function<void(bool)> done) {
  // Holding a shared pointer keeps the service alive until the completion has run; the object must
  // therefore already be owned by a shared_ptr.
  PostCompletion(latency_, [self = shared_from_this(), done = std::move(done)] {
    std::string why = "sign-in refused";
    // A forced failure skips the folder test, so why keeps its default text. A failed attempt also
    // ends an earlier sign-in.
    self->signedIn_ = !self->Fails(Step::SignIn) && self->FolderUsable(&why);
    if (!self->signedIn_)
      engine::Log::Warning("saved games: cannot sign in with " + self->folder_.string() + ": " + why);
    if (done) done(self->signedIn_);
  });
}

SavedGameRequestStatus FolderPlayGames::CheckGame(const SavedGameMetadata& game) const {
  if (!signedIn_) return SavedGameRequestStatus::AuthenticationError;
  if (!game.isOpen || !IsPlainName(game.filename)) return SavedGameRequestStatus::BadInputError;
  return SavedGameRequestStatus::Success;
}

void FolderPlayGames::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                          ConflictResolutionStrategy, OpenCallback done) {
  // One machine holds one copy, so there is no conflict to resolve and no cache to prefer.
  PostCompletion(latency_, [self = shared_from_this(), filename, done = std::move(done)] {
    // Opening creates no file: a name never committed still opens with Success, and its first
    // commit makes the file.
    SavedGameMetadata game{filename, false};
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    std::error_code error;
    if (!self->signedIn_)
      status = SavedGameRequestStatus::AuthenticationError;
    else if (!IsPlainName(filename))
      status = SavedGameRequestStatus::BadInputError;
    else if (self->Fails(Step::Open))
      status = SavedGameRequestStatus::InternalError;
    else if (!std::filesystem::is_directory(self->folder_, error)) {
      engine::Log::Warning("saved games: cannot open " + filename + ": the folder " + self->folder_.string() +
                           " is gone");
      status = SavedGameRequestStatus::InternalError;
    }
    game.isOpen = status == SavedGameRequestStatus::Success;
    if (done) done(status, game);
  });
}

void FolderPlayGames::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate&,
                                   std::vector<uint8_t> data, CommitCallback done) {
  PostCompletion(latency_, [self = shared_from_this(), game, data = std::move(data), done = std::move(done)] {
    SavedGameRequestStatus status = self->CheckGame(game);
    if (status == SavedGameRequestStatus::Success) {
      std::string why = "commit refused";
      if (self->Fails(Step::Commit) ||
          !engine::WriteFileAtomically(self->folder_ / game.filename,
                                       std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                                       &why)) {
        engine::Log::Warning("saved games: cannot commit " + game.filename + ": " + why);
        status = SavedGameRequestStatus::InternalError;
      }
    }
    if (done) done(status, game);
  });
}

void FolderPlayGames::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
  PostCompletion(latency_, [self = shared_from_this(), game, done = std::move(done)] {
    std::vector<uint8_t> data;
    SavedGameRequestStatus status = self->CheckGame(game);
    const std::filesystem::path file = self->folder_ / game.filename;
    if (status == SavedGameRequestStatus::Success) {
      if (self->Fails(Step::Read)) {
        status = SavedGameRequestStatus::InternalError;
      } else {
        // A saved game never committed reads empty; a folder, a FIFO or a device in its place
        // is a failed read, never a hang or a crash.
        engine::FileRead read = engine::ReadRegularFile(file, kMaxSavedGameBytes);
        if (read.status == engine::FileRead::Status::Ok) {
          data.assign(read.text.begin(), read.text.end());
        } else if (read.status != engine::FileRead::Status::Missing) {
          engine::Log::Warning("saved games: cannot read " + file.string() + ": " + read.error);
          status = SavedGameRequestStatus::InternalError;
        }
      }
    }
    // Whichever check or step failed, the callback gets no bytes, so callers must look at the
    // status to tell a failure from an empty save.
    if (status != SavedGameRequestStatus::Success) data.clear();
    if (done) done(status, data);
  });
}

}  // namespace services
