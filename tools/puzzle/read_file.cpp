/*
 * Reads a file's bytes unchanged into one string.
 */
#include "tools/puzzle/read_file.h"

#include <fstream>
#include <sstream>

namespace puzzle {

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file sets failbit on text, but str() still gives an empty string.
  text << in.rdbuf();
  return text.str();
}

}  // namespace puzzle
