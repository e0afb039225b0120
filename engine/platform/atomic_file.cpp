#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Fail(std::string* error, const std::string& what, int err) {
  if (error) *error = what + " (" + std::strerror(err) + ")";
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error) {
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + tmp.string(), errno);
  bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  int writeErr = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    writeErr = errno;
  }
  if (!written) {
    ::unlink(tmp.c_str());
    return Fail(error, "cannot write " + tmp.string(), writeErr);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return Fail(error, "cannot replace " + path.string(), err);
  }
  // The rename is durable only once the folder's entry is on the disk; some file systems refuse
  // fsync on folders, and the new file is in place either way.
  std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace engine
