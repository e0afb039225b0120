#pragma once
// Internal to engine/core: reading a scene file and every file it includes, without touching any
// world, so it can run on a loader thread.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Deeper objects and include chains are refused with an issue: scenes are read and built one call
// a level, and a hostile file would run the reader off its stack. The game's own scenes nest
// objects some 10 deep and includes 3 deep.
inline constexpr int kMostObjectDepth = 100;
inline constexpr std::size_t kMostIncludeDepth = 32;
// Larger scene files are not read (the game's largest is some 100 KB).
inline constexpr std::size_t kMostSceneBytes = 16u << 20;

struct SceneFile {
  bool ok = false;
  nlohmann::json doc;
  std::string error;  // why the file could not be read or parsed
};

struct SceneFiles {
  std::string root;                        // key of the file that was asked for
  std::map<std::string, SceneFile> files;  // by key (the normalised path)
  const SceneFile& Root() const { return files.at(root); }
};

// The key of `include` written in `fromFile`: a path relative to the including file.
std::string IncludeKey(const std::string& fromFile, const std::string& include);

// Reads and parses `file` (comments allowed) and, transitively, its includes. Progress, if given,
// climbs towards 1 as files are read.
SceneFiles ReadSceneFiles(const std::filesystem::path& file, std::atomic<float>* progress = nullptr);

// Calls fn(includeName) for every {"include": ...} entry in the object tree of a document.
void ForEachInclude(const nlohmann::json& doc, const std::function<void(const std::string&)>& fn);

}  // namespace engine
