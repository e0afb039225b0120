/*
 * Reads the scene file, searches its JSON for the GameManager's iMaxSplit and hands a value that
 * fits an int to Picross::MaxSplitProblem for the verdict. A file that cannot be read or parsed,
 * or that has no such field, gives an empty answer.
 */
#include "app/max_split_check.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/platform/regular_file.h"
#include "engine/platform/resources.h"
#include "game/catalogue/catalogue_loader.h"

namespace app {

namespace {

// The "iMaxSplit" of the first GameManager component anywhere in the document.
const nlohmann::json* FindMaxSplit(const nlohmann::json& node) {
  if (node.is_object()) {
    // A GameManager without the field does not end the search: it goes on into that object's own
    // values.
    if (node.value("type", "") == "GameManager")
      if (auto field = node.find("iMaxSplit"); field != node.end()) return &*field;
    for (const auto& [key, value] : node.items())
      if (const nlohmann::json* found = FindMaxSplit(value)) return found;
  } else if (node.is_array()) {
    for (const nlohmann::json& value : node)
      if (const nlohmann::json* found = FindMaxSplit(value)) return found;
  }
  return nullptr;
}

}  // namespace

std::string CheckSceneMaxSplit(const std::filesystem::path& sceneFile) {
  constexpr std::size_t kMostSceneBytes = 16u << 20;
  engine::FileRead read = engine::ReadRegularFile(sceneFile, kMostSceneBytes);
  if (read.status != engine::FileRead::Status::Ok) return "";  // the scene check reports the file itself
  const nlohmann::json scene = engine::Resources::ParseJson(read.text, nullptr);
  const nlohmann::json* field = scene.is_discarded() ? nullptr : FindMaxSplit(scene);
  if (!field) return "";
  if (!field->is_number_integer()) return "GameManager.iMaxSplit is not an integer";
  const int64_t value = field->get<int64_t>();
  // Tested while the value is still 64 bits wide: 3000000000 would change in the cast to int
  // below, so it is reported here.
  if (value < INT32_MIN || value > INT32_MAX) return "GameManager.iMaxSplit " + field->dump() + " is out of range";
  return Picross::MaxSplitProblem(static_cast<int>(value));
}

}  // namespace app
