/*
 * Reads a file into memory while guarding against names that are not plain files and against sizes
 * over a limit. ReadRegularFile checks the name, opens it, checks the opened descriptor again and
 * then reads in chunks; each failure comes back as a status with a text. FollowLinks resolves a
 * link chain by name only and opens nothing.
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

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    // A default FileRead has the status Missing, so an absent file is reported without an error
    // text.
    if (errno == ENOENT) return {};
    return Failed(FileRead::Status::Unreadable, std::strerror(errno));
  }
  if (!S_ISREG(info.st_mode)) return Failed(FileRead::Status::NotRegular, "it is not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return Failed(FileRead::Status::TooLarge, TooLargeText(maxBytes));
  // O_NONBLOCK: should the name turn into a FIFO between the check and the open, the open
  // returns at once and the check below refuses it.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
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
      int err = errno;
      ::close(fd);
      return Failed(FileRead::Status::Unreadable, std::strerror(err));
    }
    if (n == 0) break;
    // The size is checked again while reading, because the file may grow after stat or report a
    // size of 0, as files in /proc do. The check comes before the append, so text never exceeds
    // maxBytes.
    if (read.text.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return Failed(FileRead::Status::TooLarge, TooLargeText(maxBytes));
    }
    read.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return read;
}

std::filesystem::path FollowLinks(const std::filesystem::path& file) {
  constexpr int kMostLinks = 40;  // as the kernel allows
  std::filesystem::path at = file;
  std::error_code ec;
  for (int hop = 0; hop < kMostLinks && std::filesystem::is_symlink(at, ec); ++hop) {
    std::filesystem::path target = std::filesystem::read_symlink(at, ec);
    if (ec) break;
    // A relative target counts from the folder of the link, not from the current one: /a/link
    // pointing to ../b/file gives /a/../b/file.
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at;
}

}  // namespace engine
