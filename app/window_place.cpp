/*
 * Keeps a window's geometry as one small JSON object. Loading is all or nothing: each value is
 * checked for type and range before any is used, and a file that fails yields no place and a
 * warning, while an absent one yields none silently. Saving shifts the position by the borders, so
 * x and y in the file are the frame's corner, while width and height stay those of the inside.
 */
#include "app/window_place.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/regular_file.h"

namespace app {

namespace {

constexpr std::size_t kMostBytes = 4096;  // a window place is some 80 bytes
constexpr int kFarthest = 1 << 16;        // farther than any desktop reaches

// Only logs; the caller still has to return the empty result.
void Ignore(const std::filesystem::path& file, const std::string& why) {
  engine::Log::Warning(file.string() + ": " + why + "; the window opens at its default place and size");
}

}  // namespace

std::optional<engine::WindowGeometry> LoadWindowPlace(const std::filesystem::path& file) {
  engine::FileRead read = engine::ReadRegularFile(file, kMostBytes, engine::LinkPolicy::Refuse);
  if (read.status == engine::FileRead::Status::Missing) return std::nullopt;
  if (read.status != engine::FileRead::Status::Ok) {
    Ignore(file, "cannot be read (" + read.error + ")");
    return std::nullopt;
  }
  // With exceptions switched off, malformed text gives a discarded value, which the is_object test
  // below turns away.
  nlohmann::json j = nlohmann::json::parse(read.text, nullptr, false);
  // Compares as long long before anything is narrowed to int, so 5000000000 is refused instead of
  // wrapping. A fraction such as 800.5 is no integer and fails too.
  auto integer = [&](const char* key, int least, int most) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return false;
    const auto value = j[key].get<long long>();
    return value >= least && value <= most;
  };
  // The integer checks run first and prove j is an object, which indexing it by "fullScreen"
  // relies on. That key may be missing, but not of another type.
  if (!integer("x", -kFarthest, kFarthest) || !integer("y", -kFarthest, kFarthest) ||
      !integer("width", 1, kLargestWindowSide) || !integer("height", 1, kLargestWindowSide) ||
      (j.contains("fullScreen") && !j["fullScreen"].is_boolean())) {
    Ignore(file, "not a window place ({\"x\", \"y\", \"width\", \"height\", \"fullScreen\"}, sides up to " +
                     std::to_string(kLargestWindowSide) + ")");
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

bool SaveWindowPlace(const std::filesystem::path& file, const engine::WindowGeometry& place,
                     const engine::WindowBorders& borders) {
  // An inside at (105, 130) with borders of 5 on the left and 30 on top is stored as (100, 100).
  nlohmann::json j = {{"x", place.x - borders.left},
                      {"y", place.y - borders.top},
                      {"width", place.width},
                      {"height", place.height},
                      {"fullScreen", place.fullScreen}};
  std::string error;
  std::error_code ec;
  // A file that does not exist yet is no link, so a first save carries on.
  if (std::filesystem::is_symlink(file, ec)) {
    engine::Log::Warning("cannot keep the window's place: " + file.string() + " is a symbolic link, left alone");
    return false;
  }
  // The folder must exist before the file can be written; error holds the message of whichever
  // step failed.
  if (!engine::CreateUserFolder(file.parent_path(), &error) ||
      !engine::WriteFileAtomically(file, j.dump() + "\n", &error)) {
    engine::Log::Warning("cannot keep the window's place: " + error);
    return false;
  }
  return true;
}

}  // namespace app
