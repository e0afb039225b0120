#pragma once
// Text resources of an asset folder and a JSON reader that fills records by field names.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextAsset {
  std::string name;  // file name without extension
  std::string path;  // full path, for log lines
  std::string text;
};

namespace Resources {
// Every text file (.json, .txt) directly in AssetRoot()/folder, sorted by file name.
std::vector<TextAsset> LoadAll(std::string_view folder);
// Parses JSON allowing comments; on failure returns a discarded value and sets error.
nlohmann::json ParseJson(std::string_view text, std::string* error = nullptr);
}  // namespace Resources

}  // namespace engine
