// Every word a player reads in a scene file comes in both languages: a label with letters in it
// carries a LocalizedText whose key has an English and a Korean text. Numbers and symbols
// (clue digits, "×", "♥") need none, and labels the code fills are left empty in the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_files.h"
#include "game/shell/ui_texts.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// True when the text holds a letter of some script (Latin or Hangul), so it has to be translated.
bool HasLetters(const std::string& text) {
  // The loop header has no step of its own: the body moves on by one byte for ASCII and by the
  // whole sequence otherwise, so the index always rests on a lead byte as long as the text is
  // valid UTF-8.
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    if (c < 0x80) {
      if (std::isalpha(c)) return true;
      ++i;
      continue;
    }
    const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // The mask strips the length bits from the lead byte, then each following byte adds six bits.
    // For "ñ", bytes C3 B1, that is 3, then 3 * 64 + 49 = 241, or 0xF1, which falls in the Latin
    // range. The size check stops a cut-off sequence from reading past the end.
    char32_t code = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters but need no translation.
    const bool latin = code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
    const bool hangul =
        (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F);
    if (latin || hangul) return true;
    i += length;
  }
  return false;
}

bool HasBothLanguages(const std::string& key) {
  // A text equal to its own key counts as missing, so a key that merely echoes itself does not
  // pass.
  return UiTexts::Has(key) && !UiTexts::Get(key, 0).empty() && !UiTexts::Get(key, 1).empty() &&
         UiTexts::Get(key, 0) != key && UiTexts::Get(key, 1) != key;
}

// "path: what is wrong" for every label of the document that a Korean player would read in English.
void FindUntranslated(const nlohmann::json& node, const std::string& path, std::vector<std::string>& out) {
  // Array elements get the path unchanged, because only a named object adds a step to it.
  if (node.is_array()) {
    for (const auto& child : node) FindUntranslated(child, path, out);
    return;
  }
  if (!node.is_object()) return;
  // A node without a name is reported under its parent's path.
  const std::string here =
      node.contains("name") && node["name"].is_string() ? path + "/" + node["name"].get<std::string>() : path;
  // All components are read before anything is judged, since the LocalizedText may stand before or
  // after the Text it belongs to.
  if (node.contains("components") && node["components"].is_array()) {
    std::string text, key;
    bool localized = false;
    for (const auto& c : node["components"]) {
      const std::string type = c.value("type", "");
      if (type == "Text") text = c.value("text", "");
      if (type == "LocalizedText") localized = true, key = c.value("key", "");
    }
    // A label without letters passes here whether or not it has a key, which lets digits, symbols
    // and empty labels through.
    if (HasLetters(text)) {
      if (!localized)
        out.push_back(here + ": \"" + text + "\" has no LocalizedText");
      else if (!HasBothLanguages(key))
        out.push_back(here + ": key \"" + key + "\" lacks an English or a Korean text");
    }
  }
  // Children are visited even when this node was reported, so one run lists the problems at every
  // depth.
  if (node.contains("children")) FindUntranslated(node["children"], here, out);
}

std::vector<std::string> Untranslated(const std::string& json) {
  std::vector<std::string> out;
  FindUntranslated(nlohmann::json::parse(json), "", out);
  return out;
}

TEST(SceneTexts, OnlyLabelsWithLettersNeedAKeyWithBothLanguages) {
  shell_test::Services svc;
  const std::vector<std::string> found = Untranslated(R"({"name": "Root", "children": [
      {"name": "Plain", "components": [{"type": "Text", "text": "PAUSE"}]},
      {"name": "Keyed", "components": [{"type": "Text", "text": "EXIT"},
                                       {"type": "LocalizedText", "key": "common.exit"}]},
      {"name": "Unknown", "components": [{"type": "Text", "text": "Hello"},
                                         {"type": "LocalizedText", "key": "nowhere.hello"}]},
      {"name": "Hangul", "components": [{"type": "Text", "text": "일시 정지"}]},
      {"name": "Box", "children": [{"name": "Accented", "components": [{"type": "Text", "text": "Piñata"}]}]},
      {"name": "Digits", "components": [{"type": "Text", "text": "12\n3 4"}]},
      {"name": "Symbols", "components": [{"type": "Text", "text": "× ♥ - !"}]},
      {"name": "Empty", "components": [{"type": "Text", "text": ""}]}]})");
  // The comparison depends on order: the walk reports a node before its children and siblings as
  // they stand in the document. Keyed, Digits, Symbols and Empty must add no line.
  const std::vector<std::string> expected = {
      "/Root/Plain: \"PAUSE\" has no LocalizedText",
      "/Root/Unknown: key \"nowhere.hello\" lacks an English or a Korean text",
      "/Root/Hangul: \"일시 정지\" has no LocalizedText",
      "/Root/Box/Accented: \"Piñata\" has no LocalizedText",
  };
  EXPECT_EQ(found, expected);
}

TEST(SceneTexts, EveryShippedLabelReadsInBothLanguages) {
  shell_test::Services svc;
  // The scenes are read from the source tree, so the result does not depend on the working
  // directory.
  const fs::path folder = fs::path(RAVELUNE_SOURCE_DIR) / "assets/scenes";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json") continue;
    const engine::SceneFiles files = engine::ReadSceneFiles(entry.path());
    const engine::SceneFile& file = files.Root();
    // A scene that cannot be read ends the test here, whereas untranslated labels are added as
    // separate failures so that the remaining files are still checked.
    ASSERT_TRUE(file.ok) << name << ": " << file.error;
    std::vector<std::string> found;
    FindUntranslated(file.doc, "", found);
    for (const std::string& problem : found) ADD_FAILURE() << name << ": " << problem;
    ++checked;
  }
  // Without this count a folder holding no scene files would pass unnoticed.
  EXPECT_GT(checked, 0);
}

}  // namespace
