/*
 * Turns the chapter texts into a catalogue and gathers what is wrong with them as a list instead
 * of stopping at the first fault. For each text, ReadRecord parses it and settles its chapter
 * number, then NormaliseAndCheck fills in the derived stage fields and tests names, rectangles,
 * layout and pictures. A record with problems still takes its slot if its index is in range, so
 * callers must look at the problem list as well as the slots. The public checks at the end filter
 * or extend that list for the shipped content.
 */
#include "game/catalogue/catalogue_loader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/platform/assets.h"
#include "game/catalogue/chapter_json.h"
#include "game/catalogue/stage_rects.h"
#include "game/catalogue/text_tokens.h"

namespace Picross {

namespace {

constexpr int kMaxBigColumns = 8;  // the stage list lays out at most 8 x 4 sub-puzzles
constexpr int kMaxBigRows = 4;
constexpr int kMinClearSlots = 3;  // the chapter map splits a chapter into three steps

bool IsPuzzleSide(int side) { return side == 5 || side == 10 || side == 15 || side == 20; }

// Falls back to the asset's name when it has no path, so a problem can still say where it comes
// from.
std::string FileName(const engine::TextAsset& text) {
  return std::filesystem::path(text.path.empty() ? text.name : text.path).filename().string();
}

// Positions count from 0 and labels from 1: position 2 reads "stage 3 (...)".
std::string StageLabel(const Stage& stage, int position) {
  return "stage " + std::to_string(position + 1) + " (" + stage.name + ")";
}

std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// Collects the problems of one record.
class RecordCheck {
 public:
  RecordCheck(std::string file, std::vector<ContentProblem>& out) : file_(std::move(file)), out_(out) {}

  void SetChapter(int chapter) { chapter_ = chapter; }
  void Chapter(const std::string& field, const std::string& message) { Add("", field, message); }
  void Stage(const Picross::Stage& stage, int position, const std::string& field, const std::string& message) {
    Add(StageLabel(stage, position), field, message);
  }
  void Add(std::string stage, std::string field, std::string message) {
    out_.push_back({file_, chapter_, std::move(stage), std::move(field), std::move(message)});
    ++count_;
  }
  int count() const { return count_; }

 private:
  std::string file_;
  std::vector<ContentProblem>& out_;
  int chapter_ = 0;
  int count_ = 0;
};

// Needs StageIni to have run, since it compares stage.index with the position.
void CheckName(const Stage& stage, int position, RecordCheck& check) {
  std::vector<std::string_view> tokens = SplitTokens(stage.name, '_');
  if (tokens.size() != 6) {
    check.Stage(stage, position, "name",
                "must be six tokens joined by \"_\" (tag, number, columns, rows, English name, Korean name; the "
                "names hold no \"_\"), has " +
                    std::to_string(tokens.size()));
    // With too few tokens the indexes 1 to 5 used below would run past the end; with too many they
    // are still valid, so checking goes on.
    if (tokens.size() < 6) return;
  }
  static const char* const kNumeric[] = {"stage number", "column count", "row count"};
  for (int t = 1; t <= 3; ++t)
    if (!ParseDecimal(tokens[t]))
      check.Stage(stage, position, "name",
                  "token " + std::to_string(t) + " (" + kNumeric[t - 1] + ") \"" + std::string(tokens[t]) +
                      "\" is not a decimal number");
  // A number that does not parse was reported above, so it is not reported again as a wrong
  // position. The stage at position 2 must carry number 3.
  if (ParseDecimal(tokens[1]) && stage.index != position + 1)
    check.Stage(stage, position, "name",
                "stage number " + std::to_string(stage.index) + " stands at position " + std::to_string(position + 1));
  if (tokens[4].empty()) check.Stage(stage, position, "name", "the English display name is empty");
  if (tokens[5].empty()) check.Stage(stage, position, "name", "the Korean display name is empty");
}

// Works on y as stored, measured from the top edge, so it must run before ReSetY. Without an atlas
// only the size is checked.
void CheckRect(const Stage& stage, int position, const engine::Picture* atlas, RecordCheck& check) {
  if (stage.w <= 0 || stage.h <= 0) {
    check.Stage(stage, position, "w/h", "size " + Size(stage.w, stage.h) + " is not positive");
    return;
  }
  // Sums in 64 bits: a record may hold any int.
  if (atlas && (stage.x < 0 || stage.y < 0 || int64_t{stage.x} + stage.w > atlas->width() ||
                int64_t{stage.y} + stage.h > atlas->height()))
    check.Stage(stage, position, "x/y/w/h",
                "rectangle (" + std::to_string(stage.x) + ", " + std::to_string(stage.y) + ", " +
                    Size(stage.w, stage.h) + ") lies outside the atlas of " + Size(atlas->width(), atlas->height()));
}

// Sizes the board can play, tiling the stage's rectangle.
void CheckLayout(const Stage& stage, int position, RecordCheck& check) {
  // Remembered so that the tiling test at the end runs only when the sub-puzzles themselves gave
  // no problem.
  const int before = check.count();
  if (!stage.IsBig()) {
    if (stage.w != stage.h || !IsPuzzleSide(stage.w))
      check.Stage(stage, position, "w/h",
                  "a small stage must be square with side 5, 10, 15 or 20, is " + Size(stage.w, stage.h));
    // A name that promises a grid, such as 3 by 2, without any splitInfos is a damaged big stage.
    // The product is taken in 64 bits because the name's numbers are not yet bounded here.
    if (int64_t{stage.xCount} * stage.yCount > 1)
      check.Stage(stage, position, "splitInfos",
                  "name gives " + Size(stage.xCount, stage.yCount) + " sub-puzzles but splitInfos is empty");
    return;
  }
  // Past this point the grid is at most 32 sub-puzzles, so the products below cannot overflow.
  if (stage.xCount < 1 || stage.xCount > kMaxBigColumns || stage.yCount < 1 || stage.yCount > kMaxBigRows) {
    check.Stage(stage, position, "name",
                "sub-puzzle grid " + Size(stage.xCount, stage.yCount) + " must be 1 to 8 columns by 1 to 4 rows");
    return;
  }
  const int count = static_cast<int>(stage.splitInfos.size());
  if (count != stage.xCount * stage.yCount) {
    check.Stage(stage, position, "splitInfos",
                "holds " + std::to_string(count) + " sub-puzzles, the name's grid " + Size(stage.xCount, stage.yCount) +
                    " needs " + std::to_string(stage.xCount * stage.yCount));
    return;
  }
  // IsBig guarantees a first sub-puzzle; its width is the size the others are held to.
  const int side = stage.splitInfos[0].w;
  for (int k = 0; k < count; ++k) {
    const SplitInfo& split = stage.splitInfos[k];
    std::string field = "splitInfos[" + std::to_string(k) + "]";
    if (split.w != split.h || !IsPuzzleSide(split.w))
      check.Stage(stage, position, field,
                  "a sub-puzzle must be square with side 5, 10, 15 or 20, is " + Size(split.w, split.h));
    else if (split.w != side)
      check.Stage(
          stage, position, field,
          "is " + Size(split.w, split.h) + ", sub-puzzle 0 is " + Size(side, side) + "; one stage has one size");
  }
  // A 3 by 2 grid with side 10 must belong to a stage of exactly 30 x 20.
  if (check.count() == before && (stage.xCount * side != stage.w || stage.yCount * side != stage.h))
    check.Stage(stage, position, "w/h",
                Size(stage.xCount, stage.yCount) + " sub-puzzles of " + Size(side, side) + " do not tile the stage's " +
                    Size(stage.w, stage.h));
}

// Any alpha below 255 counts, so a single half-transparent pixel is enough to pass.
bool HasTransparentPixel(const engine::Picture& atlas) {
  return std::any_of(atlas.pixels().begin(), atlas.pixels().end(),
                     [](const engine::Color32& pixel) { return pixel.a != 255; });
}

// The rectangle must lie inside the atlas and use the bottom-left origin that ReSetY sets up.
bool HasVisiblePixel(const engine::Picture& atlas, const RectInt& rect) {
  for (const engine::Color32& pixel : atlas.GetPixels(rect.x, rect.y, rect.width, rect.height))
    if (pixel.a != 0) return true;
  return false;
}

// Each puzzle's picture needs at least one visible pixel: its colours are the palette of the cells
// the player fills.
void CheckPictures(const Stage& stage, int position, const engine::Picture& atlas, RecordCheck& check) {
  if (!stage.IsBig()) {
    if (!HasVisiblePixel(atlas, StageRect(stage)))
      check.Stage(stage, position, "x/y/w/h", "the picture has no visible pixel");
    return;
  }
  for (int k = 0; k < static_cast<int>(stage.splitInfos.size()); ++k)
    if (auto rect = SplitRect(stage, k); rect && !HasVisiblePixel(atlas, *rect))
      check.Stage(stage, position, "splitInfos[" + std::to_string(k) + "]",
                  "the sub-puzzle's picture has no visible pixel");
}

// A small stage takes one slot and a big one takes one per sub-puzzle: two small stages and a 3 by
// 2 stage need 2 + 6 = 8.
int ClearSlotCount(const Chapter& chapter) {
  int slots = 0;
  for (const Stage& stage : chapter.stages) slots += stage.IsBig() ? static_cast<int>(stage.splitInfos.size()) : 1;
  return slots;
}

}  // namespace

// Empty parts are dropped along with their colon, so a chapter-level problem reads "file: field:
// message". The chapter number is not printed.
std::string ContentProblem::ToString() const {
  std::string line = file + ":";
  if (!stage.empty()) line += " " + stage + ":";
  if (!field.empty()) line += " " + field + ":";
  return line + " " + message;
}

namespace {

// The record of one text with its field problems noted; nullopt when it cannot be placed.
std::optional<Chapter> ReadRecord(const engine::TextAsset& text, RecordCheck& check) {
  std::string parseError;
  nlohmann::json json = engine::Resources::ParseJson(text.text, &parseError);
  if (json.is_discarded()) {
    check.Chapter("", "not valid JSON: " + parseError);
    return std::nullopt;
  }
  if (!json.is_object()) {
    check.Chapter("", "the text is not a JSON object");
    return std::nullopt;
  }
  // Field problems are held back because the chapter number and the stage names needed to label
  // them are known only once the whole record is read.
  std::vector<std::tuple<int, std::string, std::string>> fieldProblems;
  Chapter chapter = ChapterFromJson(json, [&](int position, const std::string& field, const std::string& message) {
    fieldProblems.emplace_back(position, field, message);
  });
  // A missing or unreadable index stays 0 and so fails here too.
  const bool placeable = chapter.index >= 1 && chapter.index <= kChapterCount;
  if (!placeable)
    check.Chapter("index",
                  "chapter index " + std::to_string(chapter.index) + " is outside 1 to 10; the record is skipped");
  else
    check.SetChapter(chapter.index);
  // Position -1 marks a field of the chapter itself. Other positions are valid indexes, because
  // ChapterFromJson keeps a stage for every array entry, even a broken one.
  for (auto& [position, field, message] : fieldProblems) {
    if (position < 0)
      check.Chapter(field, message);
    else
      check.Stage(chapter.stages[position], position, field, message);
  }
  if (!placeable) return std::nullopt;
  return chapter;
}

// The order within the loop matters: StageIni supplies the numbers the checks use, CheckRect needs
// the stored y, and CheckPictures needs the flipped one.
void NormaliseAndCheck(Chapter& chapter, const engine::Picture* atlas, int maxSplit, RecordCheck& check) {
  const int atlasHeight = atlas ? atlas->height() : 0;
  for (int position = 0; position < static_cast<int>(chapter.stages.size()); ++position) {
    Stage& stage = chapter.stages[position];
    stage.StageIni();
    CheckName(stage, position, check);
    // Taken after CheckName, so a purely textual name problem does not suppress the picture check,
    // while a bad rectangle or layout does and keeps pixels outside the atlas from being read.
    const int before = check.count();
    CheckRect(stage, position, atlas, check);
    CheckLayout(stage, position, check);
    stage.ReSetY(atlasHeight);
    if (atlas && check.count() == before) CheckPictures(stage, position, *atlas, check);
  }
  const int slots = ClearSlotCount(chapter);
  if (slots < kMinClearSlots || slots > maxSplit)
    check.Chapter("stages",
                  "has " + std::to_string(slots) + " clear slots; a chapter needs 3 to " + std::to_string(maxSplit));
}

}  // namespace

Catalogue ReadCatalogue(const std::vector<engine::TextAsset>& texts, const engine::Picture* atlas, int maxSplit) {
  Catalogue catalogue;
  catalogue.chapters.resize(kChapterCount);
  // Atlas problems carry chapter 0 and are recognised later by their file name.
  if (!atlas) catalogue.problems.push_back({kAtlasPath, 0, "", "", "the atlas picture cannot be read"});
  if (atlas && !HasTransparentPixel(*atlas))
    catalogue.problems.push_back({kAtlasPath, 0, "", "",
                                  "the atlas has no transparent pixel (saved without an alpha channel?): every puzzle "
                                  "would be all filled"});
  std::map<int, std::string> placedFrom;  // chapter index -> file that placed it

  for (const engine::TextAsset& text : texts) {
    const std::string file = FileName(text);
    RecordCheck check(file, catalogue.problems);
    std::optional<Chapter> chapter = ReadRecord(text, check);
    if (!chapter) continue;
    NormaliseAndCheck(*chapter, atlas, maxSplit, check);
    // Copied out before the chapter is moved into its slot.
    const int index = chapter->index;
    if (auto earlier = placedFrom.find(index); earlier != placedFrom.end())
      catalogue.warnings.push_back({file, index, "", "index",
                                    "chapter " + std::to_string(index) + " is also defined by " + earlier->second +
                                        "; this later record replaces it"});
    placedFrom[index] = file;
    // Problems already noted for a record that is replaced here stay in the list.
    catalogue.chapters[index - 1] = std::move(chapter);
  }
  return catalogue;
}

std::vector<ContentProblem> MissingChapters(const Catalogue& catalogue, int lastChapter) {
  std::vector<ContentProblem> missing;
  // The upper bound is capped at the number of slots; a lastChapter below 1 gives an empty list.
  for (int index = 1; index <= std::min(lastChapter, kChapterCount); ++index)
    if (!catalogue.chapters[index - 1])
      missing.push_back({kChapterFolder, index, "", "index", "no record for chapter " + std::to_string(index)});
  return missing;
}

namespace {

Catalogue ReadShippedCatalogue(int maxSplit) {
  engine::PicturePtr atlas = engine::Pictures::Load(kAtlasPath);
  return ReadCatalogue(engine::Resources::LoadAll(kChapterFolder), atlas.get(), maxSplit);
}

}  // namespace

std::vector<ContentProblem> CheckContent(int maxSplit, std::vector<ContentProblem>* warnings) {
  Catalogue catalogue = ReadShippedCatalogue(maxSplit);
  // Only the two lists are moved out; the chapter slots stay intact for MissingChapters below.
  if (warnings) *warnings = std::move(catalogue.warnings);
  std::vector<ContentProblem> problems = std::move(catalogue.problems);
  for (ContentProblem& missing : MissingChapters(catalogue, kChapterCount)) problems.push_back(std::move(missing));
  return problems;
}

std::vector<ContentProblem> CheckReachableContent(int progressChapter, int maxSplit) {
  // A stored progress of 0 is treated as chapter 1, and 12 as chapter 10.
  const int lastReachable = std::clamp(progressChapter, 1, kChapterCount);
  Catalogue catalogue = ReadShippedCatalogue(maxSplit);
  std::vector<ContentProblem> missing = MissingChapters(catalogue, lastReachable);
  std::vector<ContentProblem> problems;
  for (ContentProblem& problem : catalogue.problems) {
    // A record that could not be placed may be the missing chapter: its problems explain why.
    bool unplaced = problem.chapter == 0 && !missing.empty();
    // With progress 3, a fault in chapter 5 is passed over. A record without a chapter number
    // counts only while one of chapters 1 to 3 is missing.
    if ((problem.chapter >= 1 && problem.chapter <= lastReachable) || problem.file == kAtlasPath || unplaced)
      problems.push_back(std::move(problem));
  }
  problems.insert(problems.end(), missing.begin(), missing.end());
  return problems;
}

// Counts slots without judging the records: field problems are discarded, texts that are not JSON
// objects are skipped, and a record with an index out of range still counts. A folder with no
// readable record gives 0, not nullopt.
std::optional<int> MostClearSlots() {
  std::error_code ec;
  if (!std::filesystem::is_directory(engine::AssetPath(kChapterFolder), ec)) return std::nullopt;
  int most = 0;
  for (const engine::TextAsset& text : engine::Resources::LoadAll(kChapterFolder)) {
    nlohmann::json json = engine::Resources::ParseJson(text.text, nullptr);
    if (!json.is_object()) continue;
    Chapter chapter = ChapterFromJson(json, [](int, const std::string&, const std::string&) {});
    most = std::max(most, ClearSlotCount(chapter));
  }
  return most;
}

std::string MaxSplitProblem(int maxSplit) {
  // Both a missing folder and a count of 0 become a lower limit of 1.
  const int fewest = std::max(MostClearSlots().value_or(1), 1);
  if (maxSplit >= fewest && maxSplit <= kMostClearSlots) return "";
  return "GameManager.iMaxSplit is " + std::to_string(maxSplit) + "; it must be from " + std::to_string(fewest) +
         " (the clear slots of the largest chapter) to " + std::to_string(kMostClearSlots);
}

std::string FormatContentProblems(const std::vector<ContentProblem>& problems) {
  std::string text;
  for (const ContentProblem& problem : problems) text += problem.ToString() + "\n";
  return text;
}

}  // namespace Picross
