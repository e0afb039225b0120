#pragma once
// Finds a font file with Hangul and Latin glyphs at run time: the Nanum fonts Debian ships
// (fonts-nanum), then whatever fontconfig names for Korean.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;  // the regular face again when no bold face sits beside it
};

// Known install places of the Nanum fonts, most preferred first.
const std::vector<std::filesystem::path>& KnownFontPaths();

// The first of candidates that is a readable file, else fontconfig's Korean font (fc-match),
// else nothing; error then says what was tried.
std::optional<FontFiles> FindFont(const std::vector<std::filesystem::path>& candidates, std::string* error);

}  // namespace engine
