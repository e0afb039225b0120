/*
 * Converts one parsed chapter record into a Chapter, reporting each bad field to a sink and
 * carrying on with its default value. ChapterFromJson reads the chapter's own fields under
 * position -1, then gives each stage a Reader with its array position, so the same reading methods
 * serve both levels. Broken stages and sub-puzzles are kept as default entries so that later ones
 * do not shift.
 */
#include "game/catalogue/chapter_json.h"

namespace Picross {

namespace {

using nlohmann::json;

// Keeps a reference to the sink, so the sink must outlive it. On a problem the output argument is
// left untouched.
class Reader {
 public:
  Reader(const FieldProblemSink& sink, int stagePosition) : sink_(sink), stage_(stagePosition) {}

  void Problem(const std::string& field, const std::string& message) const { sink_(stage_, field, message); }

  void Int(const json& object, const std::string& key, int& out, const std::string& prefix = "") const {
    auto it = object.find(key);
    if (it == object.end()) return Problem(prefix + key, "missing");
    // A number written as 5.0 is a float in JSON terms and is refused.
    if (!it->is_number_integer()) return Problem(prefix + key, "is not an integer");
    // Reading 64 bits first lets a value such as 3000000000 be reported instead of being cut down
    // to an int.
    int64_t value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return Problem(prefix + key, "is out of range");
    out = static_cast<int>(value);
  }

  void String(const json& object, const std::string& key, std::string& out) const {
    auto it = object.find(key);
    if (it == object.end()) return Problem(key, "missing");
    if (!it->is_string()) return Problem(key, "is not a string");
    out = it->get<std::string>();
  }

  // An array of exactly two strings (English, Korean).
  void Pair(const json& object, const std::string& key, std::array<std::string, 2>& out) const {
    auto it = object.find(key);
    if (it == object.end()) return Problem(key, "missing");
    // The type and size tests must come first, as indexing a const array past its end is
    // undefined.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_string() || !(*it)[1].is_string())
      return Problem(key, "must be an array of two strings (English, Korean)");
    out = {(*it)[0].get<std::string>(), (*it)[1].get<std::string>()};
  }

 private:
  const FieldProblemSink& sink_;
  int stage_;
};

Stage StageFromJson(const json& value, const Reader& read) {
  Stage stage;
  if (!value.is_object()) {
    read.Problem("", "is not an object");
    return stage;
  }
  read.String(value, "name", stage.name);
  read.Int(value, "x", stage.x);
  read.Int(value, "y", stage.y);
  read.Int(value, "w", stage.w);
  read.Int(value, "h", stage.h);
  auto splits = value.find("splitInfos");
  // Absent or null is the normal form of a small stage, so it is not a problem.
  if (splits == value.end() || splits->is_null()) return stage;
  if (!splits->is_array()) {
    read.Problem("splitInfos", "is not an array");
    return stage;
  }
  for (size_t k = 0; k < splits->size(); ++k) {
    const json& entry = (*splits)[k];
    std::string prefix = "splitInfos[" + std::to_string(k) + "].";
    SplitInfo split;
    if (!entry.is_object()) {
      read.Problem("splitInfos[" + std::to_string(k) + "]", "is not an object");
    } else {
      read.Int(entry, "w", split.w, prefix);
      read.Int(entry, "h", split.h, prefix);
    }
    // Added even when unreadable, so that index k still matches the grid cell and the count can be
    // compared with the name's grid.
    stage.splitInfos.push_back(split);
  }
  return stage;
}

}  // namespace

Chapter ChapterFromJson(const json& value, const FieldProblemSink& problem) {
  Reader read(problem, -1);
  Chapter chapter;
  read.Int(value, "index", chapter.index);
  read.Pair(value, "name", chapter.name);
  read.Pair(value, "info", chapter.info);
  auto stages = value.find("stages");
  if (stages == value.end()) {
    read.Problem("stages", "missing");
  } else if (!stages->is_array()) {
    read.Problem("stages", "is not an array");
  } else {
    for (size_t i = 0; i < stages->size(); ++i)
      chapter.stages.push_back(StageFromJson((*stages)[i], Reader(problem, static_cast<int>(i))));
  }
  return chapter;
}

}  // namespace Picross
