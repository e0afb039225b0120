#pragma once
// Length of an audio file read from its headers, without decoding: WAV (RIFF), Ogg Vorbis and
// Ogg Opus. Backends that decode the sound themselves do not need it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Seconds, or nullopt with a reason in error.
std::optional<float> ReadClipLength(const std::filesystem::path& file, std::string* error);

}  // namespace engine
