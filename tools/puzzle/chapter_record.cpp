/*
 * Converts chapter records between JSON text and structs, and works out where each piece of a
 * stage lies. Reading checks the fields one by one, then splits each stage's name into its numbers
 * and display texts; writing emits the stored name as it stands and does not rebuild it from those
 * parts.
 */
#include "tools/puzzle/chapter_record.h"

#include <charconv>
#include <sstream>

namespace puzzle {

// The parts must not contain an underscore, or ParseStageName will count more than six tokens and
// reject the name.
std::string StageName(const std::string& tag, int number, int columns, int rows, const std::string& english,
                      const std::string& korean) {
  std::ostringstream out;
  out << tag << '_' << number << '_' << columns << '_' << rows << '_' << english << '_' << korean;
  return out.str();
}

void ParseStageName(StageRecord& stage) {
  std::vector<std::string> tokens;
  std::stringstream in(stage.name);
  std::string token;
  while (std::getline(in, token, '_')) tokens.push_back(token);
  // getline yields no token after a final underscore, so an empty last text would leave five
  // tokens; the empty one is added by hand.
  if (!stage.name.empty() && stage.name.back() == '_') tokens.emplace_back();
  stage.name_ok = tokens.size() == 6;
  if (!stage.name_ok) return;
  int* fields[3] = {&stage.number, &stage.xCount, &stage.yCount};
  for (int i = 0; i < 3; ++i) {
    const std::string& t = tokens[i + 1];
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), *fields[i]);
    // The whole token must be a number. For "12a" parsing stops at the "a", so name_ok turns false
    // although the field already holds 12.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) stage.name_ok = false;
  }
  stage.display = {tokens[4], tokens[5]};
}

namespace {

bool ReadTextPair(const nlohmann::json& j, const char* field, std::array<std::string, 2>& out, std::string* error) {
  // The presence test must come first, since reading a missing key from a const JSON object is
  // undefined.
  if (!j.contains(field) || !j[field].is_array() || j[field].size() != 2 || !j[field][0].is_string() ||
      !j[field][1].is_string()) {
    *error = std::string("field \"") + field + "\" is not a pair of texts";
    return false;
  }
  out = {j[field][0].get<std::string>(), j[field][1].get<std::string>()};
  return true;
}

bool ReadInt(const nlohmann::json& j, const char* field, int& out, std::string* error) {
  // A number written as 2.0 is refused too, because the parser stores it as floating point.
  if (!j.contains(field) || !j[field].is_number_integer()) {
    *error = std::string("field \"") + field + "\" is not an integer";
    return false;
  }
  out = j[field].get<int>();
  return true;
}

}  // namespace

// The record is filled as reading goes on, so a failure leaves it partly written. Stages are
// appended, so pass a fresh record.
bool ReadChapterRecord(const std::string& text, ChapterRecord& record, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  // The flags turn off exceptions, so bad input comes back as a discarded value, and allow
  // comments in the text.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    *error = "not a JSON object";
    return false;
  }
  if (!ReadTextPair(j, "name", record.name, error) || !ReadTextPair(j, "info", record.info, error) ||
      !ReadInt(j, "index", record.index, error))
    return false;
  if (!j.contains("stages") || !j["stages"].is_array()) {
    *error = "field \"stages\" is not a list";
    return false;
  }
  for (const auto& js : j["stages"]) {
    StageRecord stage;
    if (!js.is_object() || !js.contains("name") || !js["name"].is_string()) {
      *error = "a stage has no name";
      return false;
    }
    stage.name = js["name"].get<std::string>();
    for (auto [field, out] : {std::pair{"x", &stage.x}, {"y", &stage.y}, {"w", &stage.w}, {"h", &stage.h}})
      if (!ReadInt(js, field, *out, error)) {
        *error = "stage " + stage.name + ": " + *error;
        return false;
      }
    // The list is optional; without it the stage has no pieces and PieceRectOf returns the whole
    // stage.
    if (js.contains("splitInfos")) {
      if (!js["splitInfos"].is_array()) {
        *error = "stage " + stage.name + ": splitInfos is not a list";
        return false;
      }
      for (const auto& piece : js["splitInfos"]) {
        PieceSize size;
        if (!piece.is_object() || !ReadInt(piece, "w", size.w, error) || !ReadInt(piece, "h", size.h, error)) {
          *error = "stage " + stage.name + ": a piece has no size";
          return false;
        }
        stage.splitInfos.push_back(size);
      }
    }
    // A malformed name does not stop the reading; it only leaves name_ok false for the caller to
    // check.
    ParseStageName(stage);
    record.stages.push_back(std::move(stage));
  }
  return true;
}

// The ordered JSON type keeps the keys in the order they are added here.
nlohmann::ordered_json ChapterRecordJson(const ChapterRecord& record) {
  nlohmann::ordered_json j;
  j["index"] = record.index;
  j["name"] = record.name;
  j["info"] = record.info;
  j["stages"] = nlohmann::ordered_json::array();
  for (const StageRecord& stage : record.stages) {
    nlohmann::ordered_json js;
    js["name"] = stage.name;
    js["x"] = stage.x;
    js["y"] = stage.y;
    js["w"] = stage.w;
    js["h"] = stage.h;
    js["splitInfos"] = nlohmann::ordered_json::array();
    for (const PieceSize& piece : stage.splitInfos) js["splitInfos"].push_back({{"w", piece.w}, {"h", piece.h}});
    j["stages"].push_back(std::move(js));
  }
  return j;
}

// Pieces are numbered row by row from 0, and a negative k asks for the whole stage. A k of 0 or
// more must be below the number of pieces when there are any.
PieceRect PieceRectOf(const StageRecord& stage, int k) {
  if (k < 0 || stage.splitInfos.empty() || stage.xCount <= 0) return {stage.x, stage.y, stage.w, stage.h};
  const int column = k % stage.xCount, row = k / stage.xCount;
  PieceRect rect{stage.x, stage.y, stage.splitInfos[k].w, stage.splitInfos[k].h};
  // Widths come from the first row and heights from the first column, which assumes an aligned
  // grid. With xCount 3, piece 7 is in column 1, row 2: x adds the width of piece 0, and y adds
  // the heights of pieces 0 and 3.
  for (int c = 0; c < column; ++c) rect.x += stage.splitInfos[c].w;
  for (int r = 0; r < row; ++r) rect.y += stage.splitInfos[static_cast<size_t>(r) * stage.xCount].h;
  return rect;
}

}  // namespace puzzle
