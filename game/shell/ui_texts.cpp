/*
 * Loads the bilingual texts into one process-wide table and answers lookups from it. Get, Has and
 * Check go through Loaded, which calls Read when the asset root differs from the one last read. A
 * bad entry is skipped and recorded as a problem, while the good ones beside it stay usable.
 */
#include "game/shell/ui_texts.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/platform/resources.h"
#include "game/catalogue/utility.h"

namespace UiTexts {
namespace {

struct Table {
  std::filesystem::path root;
  std::map<std::string, std::array<std::string, 2>, std::less<>> texts;
  std::vector<Problem> problems;
  // Get returns references into this set. Its nodes stay put while other keys are added, but a
  // change of asset root clears them.
  std::set<std::string, std::less<>> reportedMissing;
};

void Read(Table& table) {
  table.texts.clear();
  table.problems.clear();
  std::map<std::string, std::string> definedIn;
  for (const engine::TextAsset& file : engine::Resources::LoadAll("texts")) {
    std::string error;
    nlohmann::json json = engine::Resources::ParseJson(file.text, &error);
    if (!json.is_object()) {
      table.problems.push_back({file.path, error.empty() ? "not an object of texts" : error});
      continue;
    }
    for (const auto& [key, entry] : json.items()) {
      if (!entry.is_object() || !entry.contains("en") || !entry.contains("ko") || !entry["en"].is_string() ||
          !entry["ko"].is_string() || entry["en"].get<std::string>().empty() ||
          entry["ko"].get<std::string>().empty()) {
        table.problems.push_back({file.path, "\"" + key + "\" needs non-empty \"en\" and \"ko\" texts"});
        continue;
      }
      // The first definition wins: a key in a.json and again in b.json keeps the text of a.json,
      // and the problem is filed under b.json.
      if (auto it = definedIn.find(key); it != definedIn.end()) {
        table.problems.push_back({file.path, "\"" + key + "\" is already defined in " + it->second});
        continue;
      }
      definedIn[key] = file.path;
      table.texts[key] = {entry["en"].get<std::string>(), entry["ko"].get<std::string>()};
    }
  }
  for (const Problem& p : table.problems) engine::Log::Warning(p.file + ": " + p.message);
}

Table& Loaded() {
  static Table table;
  if (table.root != engine::AssetRoot()) {
    table.root = engine::AssetRoot();
    table.reportedMissing.clear();
    Read(table);
  }
  return table;
}

}  // namespace

const std::string& Get(std::string_view key, int language) {
  Table& table = Loaded();
  auto it = table.texts.find(key);
  // A language other than 1 reads as English.
  if (it != table.texts.end()) return it->second[language == 1 ? 1 : 0];
  // On a repeat, emplace finds the existing entry and first is false, which limits the warning to
  // one per key.
  auto [missing, first] = table.reportedMissing.emplace(key);
  if (first) engine::Log::Warning("interface text \"" + *missing + "\" is not in assets/texts");
  return *missing;
}

const std::string& Get(std::string_view key) { return Get(key, Utility::GetLanguage()); }

bool Has(std::string_view key) { return Loaded().texts.count(key) > 0; }

std::vector<Problem> Check() { return Loaded().problems; }

}  // namespace UiTexts
