/*
 * Replaces a file's contents by way of a temporary file, so a reader of the path meets either the
 * old bytes or the new ones. The order is write, flush, close, rename, flush the folder. A failure
 * up to and including the rename leaves the old file in place, and a temporary already created is
 * unlinked.
 */
#include "services/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace services {

namespace {

// Has to run before the clean-up calls, since close and unlink can overwrite errno.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, const std::vector<uint8_t>& data) {
  size_t written = 0;
  while (written < data.size()) {
    ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A return of 0 counts as a failure too, or the loop could spin for ever.
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& data, std::string* error) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temporary.string());
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    Fail(error, "cannot write " + temporary.string());
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    Fail(error, "cannot write " + temporary.string());
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    Fail(error, "cannot replace " + path.string());
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename is durable only once the folder's entry is on the disk.
  int folder = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace services
