#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>

#include "engine/platform/regular_file.h"
#include "engine/platform/storage_flush.h"

namespace engine {

namespace {

bool Fail(std::string* error, const std::string& what, int err) {
  if (error) *error = what + " (" + std::strerror(err) + ")";
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error) {
  std::filesystem::path tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid());
  // The replaced file keeps its mode; a new one is the user's alone.
  struct stat old {};
  const mode_t mode = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? old.st_mode & 07777 : 0600;
  // O_EXCL | O_NOFOLLOW: a name planted in the temporary's place (a link to another file) is
  // never written through. One of this process id's own, left by a kill, is removed first.
  ::unlink(tmp.c_str());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, "cannot create " + tmp.string(), errno);
  bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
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
  FlushStorage();
  return true;
}

bool CreateUserFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  const std::filesystem::path above = folder.lexically_normal().parent_path();
  if (!above.empty()) std::filesystem::create_directories(above, ec);
  if (!ec && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) ec.assign(errno, std::generic_category());
  if (!ec && !std::filesystem::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    if (error) *error = "cannot create the folder " + folder.string() + " (" + ec.message() + ")";
    return false;
  }
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + ".tmp";
  std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // rfind from position 0 is a starts-with test. For a target "save.json", "save.json.tmp-123"
    // leaves "-123" and so pid 123, while a bare "save.json.tmp" is removed without a process
    // check.
    if (name.rfind(prefix, 0) != 0) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (!rest.empty()) {  // ".tmp-<pid>": kept while that process lives
      if (rest[0] != '-') continue;
      int pid = 0;
      auto [end, parsed] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), pid);
      if (parsed != std::errc() || end != rest.data() + rest.size() || pid <= 0) continue;
      // Signal 0 only asks whether the process exists. Any error but ESRCH, such as EPERM for
      // another user's process, means it may be alive, so its file stays.
      if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    }
    // Separate from ec, so a file that cannot be removed does not end the loop.
    std::error_code removeEc;
    std::filesystem::remove(it->path(), removeEc);
  }
}

std::string DamagedCopyName(const std::filesystem::path& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return path.string() + std::string(kDamagedCopyMark) + stamp;
}

}  // namespace engine
