#pragma once
// A whole file as text.
#include <filesystem>
#include <optional>
#include <string>

namespace puzzle {

// nullopt, with "<file>: cannot be read" in error when one is given, when the file does not open.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace puzzle
