/*
 * Keeps the window geometry as one JSON object. Both functions spell out the same keys, so a
 * renamed key must change in both, or saved files no longer load.
 */
#include "app/window_place.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace app {

std::optional<engine::WindowGeometry> LoadWindowPlace(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, broken text gives a discarded value, which is no object, so the checks
  // below reject it like any other wrong content.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  auto integer = [&](const char* key) { return j.is_object() && j.contains(key) && j[key].is_number_integer(); };
  // The four numbers are required, and 10.5 is refused as not an integer. fullScreen may be
  // missing, which reads as false, but must be a boolean when present.
  if (!integer("x") || !integer("y") || !integer("width") || !integer("height") ||
      (j.contains("fullScreen") && !j["fullScreen"].is_boolean())) {
    engine::Log::Warning(file.string() +
                         ": not a window place ({\"x\", \"y\", \"width\", \"height\", \"fullScreen\"}); " +
                         "the window opens at its default size");
    return std::nullopt;
  }
  engine::WindowGeometry place;
  place.x = j["x"].get<int>();
  place.y = j["y"].get<int>();
  place.width = j["width"].get<int>();
  place.height = j["height"].get<int>();
  place.fullScreen = j.value("fullScreen", false);
  return place;
}

bool SaveWindowPlace(const std::filesystem::path& file, const engine::WindowGeometry& place) {
  nlohmann::json j = {{"x", place.x},
                      {"y", place.y},
                      {"width", place.width},
                      {"height", place.height},
                      {"fullScreen", place.fullScreen}};
  // Keeps create_directories from throwing; its result is not examined, and the write below
  // decides success.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!engine::WriteFileAtomically(file, j.dump() + "\n", &error)) {
    engine::Log::Warning("cannot keep the window's place: " + error);
    return false;
  }
  return true;
}

}  // namespace app
