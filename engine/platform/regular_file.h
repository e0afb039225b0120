#pragma once
// Reading a whole file that must be a plain file of modest size: a FIFO would block the start,
// a device or a huge file would exhaust memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileRead {
  enum class Status { Ok, Missing, Unreadable, NotRegular, TooLarge };
  Status status = Status::Missing;
  std::string text;   // the contents when Ok
  std::string error;  // why, for every status but Ok and Missing
};

// Follows symbolic links; never opens anything but a regular file, never reads past maxBytes.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// The file a chain of symbolic links ends at (the path itself when it is no link). A chain that
// loops or runs too deep gives the last name reached.
std::filesystem::path FollowLinks(const std::filesystem::path& file);

}  // namespace engine
