/*
 * Keeps a second game out of a data folder with an exclusive flock on a file inside it. The
 * returned object owns the descriptor, so the lock lasts as long as the object does.
 */
#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, Outcome& outcome,
                                                        std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  // flock needs no write access on a local file, so a read-only descriptor serves when the first
  // open fails.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);  // a read-only folder
  if (fd < 0) {
    outcome = Outcome::Unavailable;
    error = "cannot open " + file.string() + " (" + std::strerror(errno) + ")";
    return nullptr;
  }
  // flock is released by the kernel when the process ends, however it ends.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Kept before close, which may overwrite errno and so blur "held by another" with a real
    // failure.
    int err = errno;
    ::close(fd);
    outcome = err == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unavailable;
    error = "cannot lock " + file.string() + " (" + std::strerror(err) + ")";
    return nullptr;
  }
  outcome = Outcome::Locked;
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace engine
