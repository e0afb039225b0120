#pragma once
// Whole-file writes that a crash or power loss never leaves half done.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes data to <path>.tmp, flushes it to the disk, renames it over path and flushes the folder,
// so path always holds either the old or the new data. The folder must exist. False, with the
// reason in error and path untouched, on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error);

}  // namespace engine
