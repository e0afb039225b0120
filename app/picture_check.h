#pragma once
// The interface pictures the scenes draw: each must decode, or a screen shows a hole.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// "FILE: cannot be decoded (why)" for every picture file below folder that does not decode.
std::vector<std::string> CheckPictureFiles(const std::filesystem::path& folder);

}  // namespace app
