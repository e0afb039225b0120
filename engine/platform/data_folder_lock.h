#pragma once
// One running game per data folder: two games writing one store lose each other's progress.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Outcome { Locked, HeldByAnother, Unavailable, Unusable };

  // Takes the lock of folder (creating the folder, for the user alone, if needed). HeldByAnother
  // when another running game has it; Unavailable (with the reason) when the folder cannot hold
  // a lock file because it is read-only, where nothing will be written anyway; Unusable (with the
  // reason) when the lock file cannot be taken otherwise (a symbolic link, not a regular file),
  // which the game treats as held. The lock lasts until the object is destroyed or the process
  // ends.
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, Outcome& outcome,
                                                 std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  static constexpr const char* kFileName = "lock";

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
