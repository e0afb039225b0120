#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/atomic_file.h"
#include "engine/platform/regular_file.h"

namespace engine {

namespace {

// A folder the game cannot write to at all: nothing will be stored, so no second game can lose
// anything by it either.
bool FolderIsReadOnly(const std::filesystem::path& folder, int openError) {
  return openError == EROFS || (openError == EACCES && ::access(folder.c_str(), W_OK) != 0);
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, Outcome& outcome,
                                                        std::string& error) {
  CreateUserFolder(folder, nullptr);
  const std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  int openError = errno;
  if (fd < 0 && FolderIsReadOnly(folder, openError)) {
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno != ENOENT) openError = errno;
  }
  if (fd < 0) {
    // Any lock but that of a read-only folder that cannot be taken counts as held: a game that
    // ran beside another one on the folder would lose the other's progress.
    outcome = FolderIsReadOnly(folder, openError) ? Outcome::Unavailable : Outcome::Unusable;
    error = "cannot open " + file.string() + " (" + OpenFailureText(openError) + ")";
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    outcome = Outcome::Unusable;
    error = "cannot use " + file.string() + " (it is not a regular file)";
    return nullptr;
  }
  // flock is released by the kernel when the process ends, however it ends.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int err = errno;
    ::close(fd);
    outcome = err == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unusable;
    error = "cannot lock " + file.string() + " (" + std::strerror(err) + ")";
    return nullptr;
  }
  outcome = Outcome::Locked;
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace engine
