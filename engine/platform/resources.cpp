/*
 * Loads the text files of an asset folder and parses JSON text. LoadAll lists the folder, filters
 * and sorts the paths, then reads each file; one that cannot be read costs a warning, not the
 * whole load.
 */
#include "engine/platform/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace engine::Resources {
namespace fs = std::filesystem;

namespace {
bool IsTextResource(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".json" || ext == ".txt";
}
}  // namespace

std::vector<TextAsset> LoadAll(std::string_view folder) {
  fs::path dir = AssetPath(folder);
  std::vector<fs::path> files;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    Log::Warning("Cannot list the resource folder " + dir.string() + ": " + ec.message());
    return {};
  }
  for (const fs::directory_entry& entry : it) {
    if (!IsTextResource(entry.path())) continue;
    std::error_code typeEc;
    if (entry.is_regular_file(typeEc))
      files.push_back(entry.path());
    else
      Log::Warning("Cannot read the resource " + entry.path().string() + ": it is not a regular file; it is skipped");
  }
  // Directory order is unspecified, so sorting makes the result repeatable. Names compare as text:
  // "10.json" comes before "2.json".
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });

  std::vector<TextAsset> assets;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it passes and yields an asset with
    // empty text.
    if (!in || in.bad()) {
      Log::Warning("Cannot read the resource " + file.string() + "; it is skipped");
      continue;
    }
    assets.push_back({file.stem().string(), file.string(), text.str()});
  }
  return assets;
}

nlohmann::json ParseJson(std::string_view text, std::string* error) {
  try {
    return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& e) {  // also a number beyond a double's range
    if (error) *error = e.what();
    // A discarded value differs from a parsed null, so callers can tell failure from the valid
    // text "null" with is_discarded().
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}

}  // namespace engine::Resources
