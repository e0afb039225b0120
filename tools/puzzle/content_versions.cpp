/*
 * Reduces content to a layout of picture fingerprints per stage and compares it with the layouts
 * stored as numbered JSON files. Checking and recording share the same reader and the same
 * reduction, so both judge the content alike. The stored layouts must stay in name order, since
 * the last one read counts as the latest.
 */
#include "tools/puzzle/content_versions.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "tools/puzzle/read_file.h"

namespace puzzle {

namespace fs = std::filesystem;

namespace {

// Two padded digits make name order equal number order for versions 1 to 99: version 7 gives
// version07.json.
std::string VersionFile(int version) {
  char name[32];
  std::snprintf(name, sizeof name, "version%02d.json", version);
  return name;
}

}  // namespace

ContentLayout LayoutOfContent(const Content& content) {
  ContentLayout layout;
  for (const ChapterRecord& chapter : content.chapters) {
    // The index minus one addresses the chapter array, so a number outside 1 to kChapterCount must
    // not get through.
    if (chapter.index < 1 || chapter.index > kChapterCount) continue;
    auto& stages = layout.chapters[chapter.index - 1];
    stages.clear();
    for (const StageRecord& stage : chapter.stages) {
      StageSlots slots{stage.display[0], {}};
      // A small stage counts as one piece and passes -1 as its piece number.
      const int pieces = stage.IsBig() ? static_cast<int>(stage.splitInfos.size()) : 1;
      for (int k = 0; k < pieces; ++k)
        slots.pieces.push_back(PieceFingerprint(CutPuzzle(content.atlas, PieceRectOf(stage, stage.IsBig() ? k : -1))));
      stages.push_back(std::move(slots));
    }
  }
  return layout;
}

std::vector<ContentLayout> ReadContentVersions(const fs::path& assets, std::vector<std::string>& errors) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code overload a missing folder yields no entries instead of throwing, so the
  // first version can be recorded before the folder exists.
  for (const auto& entry : fs::directory_iterator(assets / kContentVersionFolder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no fixed order, and callers take back() as the latest version.
  std::sort(files.begin(), files.end());
  std::vector<ContentLayout> versions;
  for (const fs::path& file : files) {
    std::string error;
    if (auto layout = ReadContentLayout(ReadFile(file).value_or(""), &error))
      versions.push_back(std::move(*layout));
    else
      errors.push_back(file.string() + ": " + error);
  }
  return versions;
}

std::vector<std::string> CheckContentVersions(const Content& content, const fs::path& assets) {
  std::vector<std::string> errors;
  const std::vector<ContentLayout> versions = ReadContentVersions(assets, errors);
  const std::string folder = (assets / kContentVersionFolder).string();
  // Stored versions 1 and 3 fail here at i = 1: version02.json holds version 3.
  for (size_t i = 0; i < versions.size(); ++i)
    if (versions[i].version != static_cast<int>(i) + 1)
      errors.push_back(folder + ": " + VersionFile(static_cast<int>(i) + 1) + " holds version " +
                       std::to_string(versions[i].version));
  if (versions.empty())
    errors.push_back(folder + ": no content version describes the content");
  else if (!versions.back().SameSlots(LayoutOfContent(content)))
    errors.push_back(folder + ": the latest version (" + std::to_string(versions.back().version) +
                     ") does not describe the content's slots; make the content with the picture tool");
  return errors;
}

bool RecordContentVersion(const fs::path& assets, const FormerNames& formerly, std::string* error, int* version) {
  std::vector<std::string> errors;
  const std::vector<ContentLayout> versions = ReadContentVersions(assets, errors);
  const Content content = LoadContent(assets);
  errors.insert(errors.end(), content.errors.begin(), content.errors.end());
  // One unreadable file stops the recording, because the next number and the comparison both rest
  // on the full history.
  if (!errors.empty()) return *error = errors.front(), false;
  ContentLayout now = LayoutOfContent(content);
  if (!versions.empty() && versions.back().SameSlots(now)) {
    if (version) *version = versions.back().version;
    return true;
  }
  now.version = versions.empty() ? 1 : versions.back().version + 1;
  // Former names are filled in after the comparison above, so a change in them alone writes no new
  // version.
  for (int c = 0; c < kChapterCount; ++c)
    for (StageSlots& stage : now.chapters[c])
      if (const auto names = formerly.find({c + 1, stage.stage}); names != formerly.end()) stage.formerly = names->second;
  const fs::path file = assets / kContentVersionFolder / VersionFile(now.version);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << ContentLayoutJson(now).dump(1) << '\n';
  // Flushing here brings out a failed open or write before success is reported.
  if (!out.flush()) return *error = file.string() + ": cannot be written", false;
  if (version) *version = now.version;
  return true;
}

}  // namespace puzzle
