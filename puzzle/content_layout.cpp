/*
 * Turns content layouts into JSON and back, and compares them slot by slot. Pieces are known by a
 * hash of their solution, so a layout can be matched without storing any grid. The writer and the
 * reader must agree on the keys, and stored fingerprints stay comparable only while the hash keeps
 * its constants and order. Reading is all or nothing: the first malformed entry gives up the whole
 * layout.
 */
#include "puzzle/content_layout.h"

#include <cstdio>

namespace puzzle {

std::string PieceFingerprint(const PuzzleGrid& grid) {
  uint32_t hash = 2166136261u;  // FNV-1a over the size and the cells
  auto mix = [&](uint32_t byte) { hash = (hash ^ byte) * 16777619u; };
  // The size goes in first, so a 2 by 3 and a 3 by 2 grid with the same run of cells hash
  // different input.
  mix(static_cast<uint32_t>(grid.width)), mix(static_cast<uint32_t>(grid.height));
  for (uint8_t cell : grid.cells) mix(cell);
  // Eight hex digits and the closing null; the zero padding keeps every fingerprint the same
  // length.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

bool ContentLayout::SameSlots(const ContentLayout& other) const {
  for (int c = 0; c < kChapterCount; ++c) {
    // Equal sizes are settled first, which keeps the index into the other layout in range. Order
    // counts: two swapped stages make the layouts differ.
    if (chapters[c].size() != other.chapters[c].size()) return false;
    for (size_t s = 0; s < chapters[c].size(); ++s)
      if (chapters[c][s].stage != other.chapters[c][s].stage || chapters[c][s].pieces != other.chapters[c][s].pieces)
        return false;
  }
  return true;
}

nlohmann::ordered_json ContentLayoutJson(const ContentLayout& layout) {
  nlohmann::ordered_json j;
  j["version"] = layout.version;
  j["chapters"] = nlohmann::ordered_json::array();
  for (const auto& chapter : layout.chapters) {
    nlohmann::ordered_json stages = nlohmann::ordered_json::array();
    for (const StageSlots& s : chapter) {
      nlohmann::ordered_json stage = {{"stage", s.stage}, {"pieces", s.pieces}};
      // Left out when empty; the reader takes a missing key as an empty list.
      if (!s.formerly.empty()) stage["formerly"] = s.formerly;
      stages.push_back(std::move(stage));
    }
    j["chapters"].push_back(std::move(stages));
  }
  return j;
}

std::optional<ContentLayout> ReadContentLayout(std::string_view text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<ContentLayout> {
    if (error) *error = why;
    return std::nullopt;
  };
  // The flags turn exceptions off and allow comments. Broken text yields a discarded value, which
  // the is_object test below rejects.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
  if (!j.is_object() || !j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() < 1)
    return fail("no positive \"version\"");
  if (!j.contains("chapters") || !j["chapters"].is_array() || j["chapters"].size() != kChapterCount)
    return fail("\"chapters\" is not a list of " + std::to_string(kChapterCount));
  ContentLayout layout;
  layout.version = j["version"].get<int>();
  for (int c = 0; c < kChapterCount; ++c) {
    const nlohmann::json& stages = j["chapters"][c];
    if (!stages.is_array()) return fail("chapter " + std::to_string(c + 1) + " is not a list");
    for (const nlohmann::json& s : stages) {
      // The order of the tests matters: on a const object, operator[] may only be used for a key
      // that contains has found.
      if (!s.is_object() || !s.contains("stage") || !s["stage"].is_string() || !s.contains("pieces") ||
          !s["pieces"].is_array() || s["pieces"].empty())
        return fail("chapter " + std::to_string(c + 1) + " has a stage without a name or pieces");
      StageSlots slots{s["stage"].get<std::string>(), {}};
      for (const nlohmann::json& p : s["pieces"]) {
        if (!p.is_string()) return fail("chapter " + std::to_string(c + 1) + " stage \"" + slots.stage + "\": a piece is not a text");
        slots.pieces.push_back(p.get<std::string>());
      }
      for (const nlohmann::json& name : s.value("formerly", nlohmann::json::array())) {
        if (!name.is_string()) return fail("chapter " + std::to_string(c + 1) + " stage \"" + slots.stage + "\": a former name is not a text");
        slots.formerly.push_back(name.get<std::string>());
      }
      layout.chapters[c].push_back(std::move(slots));
    }
  }
  return layout;
}

}  // namespace puzzle
