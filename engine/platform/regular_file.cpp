/*
 * Reads whole files and appends to them, but only where the name leads to a regular file within a
 * byte limit. Reading checks the name, opens it, then checks the opened descriptor again, since
 * the name may lead to something else by then. Appending opens first and checks only the
 * descriptor. Both close the descriptor before returning and give the reason for a failure as
 * text.
 */
#include "engine/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileRead Failed(FileRead::Status status, std::string error) {
  FileRead read;
  read.status = status;
  read.error = std::move(error);
  return read;
}

std::string TooLargeText(std::size_t maxBytes) { return "it is larger than " + std::to_string(maxBytes) + " bytes"; }

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, LinkPolicy links) {
  const bool refuseLinks = links == LinkPolicy::Refuse;
  struct stat info {};
  // With links refused, lstat looks at the link itself; with links followed, stat looks at its
  // target, so a link to nothing counts as Missing through ENOENT.
  if ((refuseLinks ? ::lstat(file.c_str(), &info) : ::stat(file.c_str(), &info)) != 0) {
    if (errno == ENOENT) return {};
    return Failed(FileRead::Status::Unreadable, std::strerror(errno));
  }
  if (S_ISLNK(info.st_mode)) return Failed(FileRead::Status::Link, "it is a symbolic link");
  if (!S_ISREG(info.st_mode)) return Failed(FileRead::Status::NotRegular, "it is not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return Failed(FileRead::Status::TooLarge, TooLargeText(maxBytes));
  // O_NONBLOCK: should the name turn into a FIFO between the check and the open, the open
  // returns at once and the check below refuses it.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (refuseLinks ? O_NOFOLLOW : 0));
  if (fd < 0) {
    if (errno == ENOENT) return {};
    // O_NOFOLLOW gives ELOOP when a link took the name's place after the lstat. When links are
    // followed, ELOOP means too many of them in a row and counts as Unreadable.
    if (errno == ELOOP && refuseLinks) return Failed(FileRead::Status::Link, "it is a symbolic link");
    return Failed(FileRead::Status::Unreadable, std::strerror(errno));
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Failed(FileRead::Status::NotRegular, "it is not a regular file");
  }
  FileRead read;
  read.status = FileRead::Status::Ok;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Kept before close, which may change errno.
      int err = errno;
      ::close(fd);
      return Failed(FileRead::Status::Unreadable, std::strerror(err));
    }
    if (n == 0) break;
    // The file may grow while it is read, so the total is checked before each piece is added: with
    // maxBytes 100000, a piece of 65536 passes and a further 40000 would make 105536, which is
    // refused.
    if (read.text.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return Failed(FileRead::Status::TooLarge, TooLargeText(maxBytes));
    }
    read.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return read;
}

bool AppendToRegularFile(const std::filesystem::path& file, std::string_view text, std::size_t maxBytes,
                         std::string& error) {
  // The mode 0600 counts only when this call creates the file; an existing one keeps its own.
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    // ENXIO: a FIFO that nothing reads
    error = errno == ENXIO ? "it is not a regular file" : OpenFailureText(errno);
    return false;
  }
  struct stat info {};
  bool ok = false;
  // The sum decides: 90 bytes on disk and 20 to add make 110, refused at a limit of 100, while 10
  // to add just fit.
  if (::fstat(fd, &info) != 0)
    error = std::strerror(errno);
  else if (!S_ISREG(info.st_mode))
    error = "it is not a regular file";
  else if (static_cast<unsigned long long>(info.st_size) + text.size() > maxBytes)
    error = TooLargeText(maxBytes);
  else
    ok = true;
  errno = 0;  // an empty write leaves it alone
  if (ok && !WriteAll(fd, text)) {
    error = errno ? std::strerror(errno) : "nothing was written";
    ok = false;
  }
  ::close(fd);
  return ok;
}

std::string OpenFailureText(int err) { return err == ELOOP ? "it is a symbolic link" : std::strerror(err); }

// write may take only a part: if it takes 4 of 10 bytes, the next turn offers the 6 from offset 4.
// Empty data gives true without a write.
bool WriteAll(int fd, std::string_view data) {
  for (std::size_t done = 0; done < data.size();) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace engine
