#pragma once
// Whole-file writes that a crash or power loss never leaves half done.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes data to <path>.tmp-<process id>, flushes it to the disk, renames it over path and flushes
// the folder, so path always holds either the old or the new data. The temporary name is the
// process's own, so two processes never write into one temporary file. The folder must exist.
// False, with the reason in error and path untouched, on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error);

// Creates folder (and the folders above it) when missing; the folder itself, when made here, is
// the user's alone (0700). False, with the reason in error, when it cannot be made.
bool CreateUserFolder(const std::filesystem::path& folder, std::string* error);

// Removes the temporary files of path that processes no longer running left behind (a kill
// between the write and the rename).
void RemoveStaleTemporaries(const std::filesystem::path& path);

// Where a damaged file is kept aside: <path>.damaged-YYYYmmdd-HHMMSS, by the local clock.
std::string DamagedCopyName(const std::filesystem::path& path);
inline constexpr std::string_view kDamagedCopyMark = ".damaged-";

}  // namespace engine
