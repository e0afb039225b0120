#pragma once
// Reading a whole file that must be a plain file of modest size: a FIFO would block the start,
// a device or a huge file would exhaust memory.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
  enum class Status { Ok, Missing, Unreadable, NotRegular, TooLarge, Link };
  Status status = Status::Missing;
  std::string text;   // the contents when Ok
  std::string error;  // why, for every status but Ok and Missing
};

// Whether a symbolic link at the file's name is followed or refused (Status::Link). The game's own
// files in its data folder refuse them: in a shared folder a link could aim its reads and writes
// at another user's file.
enum class LinkPolicy { Follow, Refuse };

// Never opens anything but a regular file, never blocks on the open, never reads past maxBytes.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                         LinkPolicy links = LinkPolicy::Follow);

// Appends text to the file, creating it for the user alone; refuses a symbolic link, anything but
// a regular file (a FIFO would block) and a file that would grow past maxBytes. False, with the
// reason in error, when nothing was appended.
bool AppendToRegularFile(const std::filesystem::path& file, std::string_view text, std::size_t maxBytes,
                         std::string& error);

// Why an open that does not follow links failed, in words a player can act on.
std::string OpenFailureText(int err);

// Writes all of data to an open file, going on after an interrupted write; false on a failed
// write (errno set) or an empty one (errno left as it was).
bool WriteAll(int fd, std::string_view data);

}  // namespace engine
