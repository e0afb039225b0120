/*
 * Reads a scene file and everything it includes, directly or through other files, into a map keyed
 * by normalised path. The queue in ReadSceneFiles() takes files in the order they are discovered,
 * parses each once and adds the includes found in it. Files that fail are stored with their error,
 * so the builder can report them where they are included.
 */
#include "engine/core/scene_files.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/platform/regular_file.h"

namespace engine {

namespace {

SceneFile ReadOne(const std::string& key) {
  SceneFile out;
  FileRead read = ReadRegularFile(key, kMostSceneBytes);
  if (read.status != FileRead::Status::Ok) {
    out.error = "cannot read the file" + (read.error.empty() ? "" : " (" + read.error + ")");
    return out;
  }
  try {
    // The last two arguments make errors throw and let comments pass. ok is set only once parsing
    // has succeeded.
    out.doc = nlohmann::json::parse(read.text, nullptr, true, true);
    out.ok = true;
  } catch (const nlohmann::json::exception& e) {  // also a number beyond a double's range
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, ..." -> "parse error at line 3, ..."
    if (auto bracket = what.find("] "); bracket != std::string::npos) what = what.substr(bracket + 2);
    out.error = what;
  }
  return out;
}

void VisitObjects(const nlohmann::json& list, const std::function<void(const std::string&)>& fn, int depth);

// Objects deeper than the builder takes are not looked into: it reports them.
void VisitObject(const nlohmann::json& object, const std::function<void(const std::string&)>& fn, int depth) {
  if (!object.is_object()) return;
  // Children beside an "include" are ignored, just as the builder ignores them.
  if (auto include = object.find("include"); include != object.end()) {
    if (include->is_string()) fn(include->get<std::string>());
    return;
  }
  // The same depth test as in BuildObject(); the two must agree, or the builder would meet
  // includes that were not read.
  if (auto children = object.find("children"); children != object.end() && depth + 1 < kMostObjectDepth)
    VisitObjects(*children, fn, depth + 1);
}

void VisitObjects(const nlohmann::json& list, const std::function<void(const std::string&)>& fn, int depth) {
  if (!list.is_array()) return;
  for (const nlohmann::json& item : list) VisitObject(item, fn, depth);
}

}  // namespace

// Works on the text alone, without touching the disk: "../screens/play.json" included from
// "scenes/main.json" gives "screens/play.json". An absolute include replaces the folder.
std::string IncludeKey(const std::string& fromFile, const std::string& include) {
  return (std::filesystem::path(fromFile).parent_path() / include).lexically_normal().string();
}

void ForEachInclude(const nlohmann::json& doc, const std::function<void(const std::string&)>& fn) {
  if (doc.is_array())
    VisitObjects(doc, fn, 0);
  else
    VisitObject(doc, fn, 0);
}

SceneFiles ReadSceneFiles(const std::filesystem::path& file, std::atomic<float>* progress) {
  SceneFiles out;
  out.root = file.lexically_normal().string();
  std::vector<std::string> queue{out.root};
  size_t done = 0;
  while (done < queue.size()) {
    // A copy, because push_back below may move the queue's strings while the key is still needed.
    const std::string key = queue[done];
    SceneFile read = ReadOne(key);
    if (read.ok) {
      ForEachInclude(read.doc, [&](const std::string& include) {
        std::string next = IncludeKey(key, include);
        // Files read or waiting are not queued again, which also ends include loops.
        if (!out.files.contains(next) && std::find(queue.begin(), queue.end(), next) == queue.end())
          queue.push_back(next);
      });
    }
    out.files.emplace(key, std::move(read));
    ++done;
    // The total grows as includes turn up, so the share can drop, say from 1 of 4 to 2 of 10; it
    // reaches 1 with the last file.
    if (progress) progress->store(static_cast<float>(done) / static_cast<float>(queue.size()));
  }
  return out;
}

}  // namespace engine
