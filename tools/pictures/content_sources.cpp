/*
 * Turns the hand-edited sources into the structures the picture tool works on. One reader takes a
 * chapter's JSON list of stages, the other a text drawing made of a palette and rows of
 * characters. Both return nullopt on malformed input and leave a message in the caller's error
 * string. In the JSON reader, missing fields, wrong types and the explicit checks mostly arrive as
 * exceptions at a single catch, which puts the path in front.
 */
#include "tools/pictures/content_sources.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/puzzle/read_file.h"

namespace pictures {

namespace {

// An absent field leaves the caller's defaults alone; a present one replaces the whole list
// instead of adding to it.
template <typename T>
void ReadList(const nlohmann::json& j, const char* field, std::vector<T>& out) {
  if (j.contains(field)) out = j[field].get<std::vector<T>>();
}

// An absent field counts as success. Colours are appended as they parse, so those before a bad
// entry are already in out when it returns false.
bool ReadColours(const nlohmann::json& j, const char* field, std::vector<Rgb>& out, std::string* error) {
  if (!j.contains(field)) return true;
  for (const auto& text : j[field]) {
    Rgb c;
    if (!text.is_string() || !ParseHexColour(text.get<std::string>(), c)) {
      *error = std::string(field) + ": not a colour: " + text.dump();
      return false;
    }
    out.push_back(c);
  }
  return true;
}

std::string JoinLines(const nlohmann::json& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line.get<std::string>();
  return text;
}

}  // namespace

std::optional<ChapterSource> ReadChapterSource(const std::filesystem::path& file, std::string* error) {
  const std::string text = puzzle::ReadFile(file, error).value_or("");
  if (text.empty()) return std::nullopt;
  try {
    // The last two arguments keep exceptions on, which the catch below relies on, and allow
    // comments in the JSON.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, true, true);
    ChapterSource chapter;
    chapter.index = j.at("index").get<int>();
    chapter.name = {j.at("name").at(0).get<std::string>(), j.at("name").at(1).get<std::string>()};
    chapter.story = {JoinLines(j.at("story").at("en")), JoinLines(j.at("story").at("ko"))};
    int number = 0;
    for (const auto& js : j.at("stages")) {
      StageSource stage;
      // Stages count from 1, so the second one in 03.json is called "03.json stage 2" in messages.
      stage.where = file.filename().string() + " stage " + std::to_string(++number);
      stage.english = js.at("en").get<std::string>();
      stage.korean = js.at("ko").get<std::string>();
      stage.formerly = js.value("formerly", std::vector<std::string>{});
      stage.hand = js.value("hand", "");
      stage.emoji = js.value("emoji", "");
      // Equal means both are empty or both are given; exactly one source must be named.
      if (stage.hand.empty() == stage.emoji.empty())
        throw std::runtime_error(stage.where + ": give either hand or emoji");
      // Without a grid the stage stays 1 by 1 with piece 0, which tells the picture tool to take
      // the size from the drawing. With a grid, piece is required.
      if (js.contains("grid")) {
        stage.columns = js["grid"].at(0).get<int>();
        stage.rows = js["grid"].at(1).get<int>();
        stage.piece = js.at("piece").get<int>();
      }
      RenderChoices& c = stage.choices;
      ReadList(js, "thresholds", c.thresholds);
      ReadList(js, "zooms", c.zooms);
      ReadList(js, "separations", c.separations);
      ReadList(js, "light", c.light_levels);
      // ReadColours names just the field, so the stage is added here. Returning directly skips the
      // catch, so this message has no path.
      if (!ReadColours(js, "keep", c.keep, error) || !ReadColours(js, "knockout", c.knockout, error)) {
        *error = stage.where + ": " + *error;
        return std::nullopt;
      }
      c.mirror = js.value("mirror", false);
      for (const auto& pair : js.value("recolour", nlohmann::json::array())) {
        Rgb from, to;
        if (!pair.is_array() || pair.size() != 2 || !ParseHexColour(pair[0].get<std::string>(), from) ||
            !ParseHexColour(pair[1].get<std::string>(), to))
          throw std::runtime_error(stage.where + ": recolour takes pairs of colours, not " + pair.dump());
        stage.recolour.emplace_back(from, to);
      }
      for (const std::string& name : {stage.english, stage.korean})
        if (name.empty() || name.find('_') != std::string::npos)
          throw std::runtime_error(stage.where + ": a display name is empty or holds \"_\"");
      chapter.stages.push_back(std::move(stage));
    }
    return chapter;
  } catch (const std::exception& e) {
    *error = file.string() + ": " + e.what();
    return std::nullopt;
  }
}

// Lines are sorted into palette and rows first, and characters are matched to colours only once
// the whole text is read, so the two sections may come in either order.
std::optional<CellPicture> ReadHandPicture(const std::filesystem::path& file, std::string* error) {
  const std::string text = puzzle::ReadFile(file, error).value_or("");
  if (text.empty()) return std::nullopt;
  std::istringstream in(text);
  std::string line;
  std::map<char, int> colour_of;
  std::vector<Rgb> palette;
  std::vector<std::string> rows;
  enum { kNone, kPalette, kRows } section = kNone;
  int line_number = 0;
  // Captures line_number by reference, so a message carries the line being read at the moment of
  // the call.
  auto fail = [&](const std::string& why) {
    *error = file.string() + ":" + std::to_string(line_number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++line_number;
    // This applies inside the sections too: a row cannot begin with '#', and '#' cannot be a
    // palette character.
    if (line.empty() || line[0] == '#') continue;
    if (line == "palette") {
      section = kPalette;
      continue;
    }
    if (line == "rows") {
      section = kRows;
      continue;
    }
    if (section == kPalette) {
      Rgb c;
      // The length test comes first so that the indexing after it stays in range. '.' is refused
      // because it marks an empty cell in the rows.
      if (line.size() < 3 || line[1] != ' ' || line[0] == '.' || !ParseHexColour(line.substr(2), c))
        return fail("expected \"X #RRGGBB\"");
      colour_of[line[0]] = static_cast<int>(palette.size());
      palette.push_back(c);
    } else if (section == kRows) {
      // The first row sets the width. Equal lengths are what keep rows[y][x] in range below.
      if (!rows.empty() && line.size() != rows[0].size()) return fail("rows of different lengths");
      rows.push_back(line);
    } else {
      return fail("expected \"palette\" or \"rows\"");
    }
  }
  if (rows.empty()) return fail("no rows");
  CellPicture picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  picture.palette = palette;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const char ch = rows[y][x];
      if (ch == '.') continue;
      // Looked up before the [] below, which would insert an unknown character with index 0 and
      // paint it in the first colour.
      if (!colour_of.count(ch)) {
        // Reading is over, so the last line's number would mislead; the message shows 0 instead.
        line_number = 0;
        return fail(std::string("colour '") + ch + "' is not in the palette");
      }
      picture.at(x, y) = colour_of[ch];
    }
  return picture;
}

}  // namespace pictures
