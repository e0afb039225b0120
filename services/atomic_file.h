#pragma once
// Whole-file writes that a crash or power loss never leaves half done.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace services {

// Writes data to a temporary file beside path, flushes it to the disk, renames it over path and
// flushes the folder. False, with the reason in error and path untouched, on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& data, std::string* error);

}  // namespace services
