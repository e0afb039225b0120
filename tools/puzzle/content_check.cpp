/*
 * Reads the picture atlas and the chapter records, checks them against each other and the stage
 * list, and prints the findings. LoadContent notes load failures in Content and carries on, so
 * that one run reports as much as possible. CheckContent gives the content to a Checker, which
 * goes chapter by chapter: a stage's record must pass before its pictures are cut from the atlas
 * and assessed. The stages that got that far are finally compared in pairs. PrintContentReport
 * sums up the puzzles per chapter and lists the errors.
 */
#include "tools/puzzle/content_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>

#include "tools/puzzle/cell_contrast.h"
#include "tools/puzzle/chapter_layout.h"
#include "tools/puzzle/picture_readability.h"
#include "tools/puzzle/read_file.h"

namespace puzzle {

namespace fs = std::filesystem;

Content LoadContent(const fs::path& assets) {
  Content content;
  std::string error;
  // Without an atlas the check still runs on the default image, so record errors are reported as
  // well.
  if (auto atlas = ReadPng(assets / kAtlasFile, &error))
    content.atlas = std::move(*atlas);
  else
    content.errors.push_back(error);
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception; ec is reported after the loop.
  for (const auto& entry : fs::directory_iterator(assets / kChapterFolder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) content.errors.push_back((assets / kChapterFolder).string() + ": " + ec.message());
  // Directory order is unspecified. Sorting keeps the order of messages stable, and also which of
  // two records of a chapter counts as the second.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ChapterRecord record;
    // Set before reading, since the record's own messages name the file.
    record.file = file.filename().string();
    if (ReadChapterRecord(ReadFile(file).value_or(""), record, &error))
      content.chapters.push_back(std::move(record));
    else
      content.errors.push_back(file.string() + ": " + error);
  }
  return content;
}

// Reduces a rectangle to filled or empty: only alpha 255 counts as filled, and colours are lost. A
// negative width or height is treated as 0.
PuzzleGrid CutPuzzle(const RgbaImage& atlas, const PieceRect& rect) {
  PuzzleGrid grid(std::max(0, rect.w), std::max(0, rect.h));
  // A damaged record may point past the atlas (or there is no atlas): those cells read as empty,
  // and the content check names the rectangle.
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) {
      const int ax = rect.x + x, ay = rect.y + y;
      grid.at(x, y) = ax >= 0 && ay >= 0 && ax < atlas.width && ay < atlas.height && atlas.at(ax, ay).a == 255;
    }
  return grid;
}

// Chapter 1's first stage must match this cell for cell; change the two together.
PuzzleGrid TutorialPicture() { return PuzzleGrid::FromRows({".###.", "####.", ".####", "..###", ".##.."}); }

namespace {

bool IsPuzzleSide(int side) { return side == 5 || side == 10 || side == 15 || side == 20; }

// Counts line breaks plus one, so "a\nb" has 2 lines and a trailing break adds another.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

// Serves a single Run, which moves the report out. It keeps a reference to the content and
// pointers to its stages, so the content must outlive it.
class Checker {
 public:
  explicit Checker(const Content& content) : content_(content) {}

  ContentReport Run() {
    report_.errors = content_.errors;
    CheckAtlasAlpha();
    std::map<int, const ChapterRecord*> by_index;
    for (const ChapterRecord& chapter : content_.chapters) {
      if (chapter.index < 1 || chapter.index > kChapterCount) {
        Error(chapter.file + ": chapter index " + std::to_string(chapter.index) + " is outside 1 to 10");
        continue;
      }
      if (by_index.count(chapter.index))
        Error(chapter.file + ": a second record of chapter " + std::to_string(chapter.index));
      // A second record replaces the first, so only the later file of a chapter is checked
      // further.
      by_index[chapter.index] = &chapter;
    }
    for (int index = 1; index <= kChapterCount; ++index) {
      if (!by_index.count(index))
        Error("no record of chapter " + std::to_string(index));
      else
        CheckChapter(*by_index[index]);
    }
    // Has to come last, because CheckStagePictures fills stages_ while the chapters are checked.
    CheckOverlapsAndDuplicates();
    // A member is not moved on return by itself; without std::move the report would be copied.
    return std::move(report_);
  }

 private:
  void Error(std::string message) { report_.errors.push_back(std::move(message)); }

  void CheckAtlasAlpha() {
    // Counted over the whole atlas, so a badly exported image gives one message and not thousands.
    long between = 0;
    for (const Rgba& p : content_.atlas.pixels) between += p.a != 0 && p.a != 255;
    if (between)
      Error(std::string(kAtlasFile) + ": " + std::to_string(between) + " pixels are neither opaque nor clear");
  }

  void CheckChapter(const ChapterRecord& chapter) {
    const std::string where = chapter.file + " (chapter " + std::to_string(chapter.index) + ")";
    for (int lang = 0; lang < 2; ++lang) {
      if (chapter.name[lang].empty()) Error(where + ": empty chapter name");
      if (chapter.info[lang].empty())
        Error(where + ": empty story");
      else if (LineCount(chapter.info[lang]) > kMaxStoryLines)
        Error(where + ": story has " + std::to_string(LineCount(chapter.info[lang])) + " lines");
    }
    // A wrong count is reported, but the stages that exist are still checked below.
    const int expected = StageCountOfChapter(chapter.index);
    if (static_cast<int>(chapter.stages.size()) != expected)
      Error(where + ": " + std::to_string(chapter.stages.size()) + " stages, the stage list shows " +
            std::to_string(expected));
    int slots = 0;
    for (size_t i = 0; i < chapter.stages.size(); ++i) {
      const StageRecord& stage = chapter.stages[i];
      const std::string at = where + " stage " + std::to_string(i + 1) + " \"" + stage.name + "\"";
      // A big stage takes one slot per piece: four small stages and one of 2x3 pieces make 4 + 6 =
      // 10.
      slots += stage.IsBig() ? static_cast<int>(stage.splitInfos.size()) : 1;
      if (CheckStageRecord(chapter.index, static_cast<int>(i) + 1, stage, at))
        CheckStagePictures(chapter.index, stage, at);
    }
    if (slots < 3 || slots > 280) Error(where + ": " + std::to_string(slots) + " clear slots, allowed 3 to 280");
    for (const auto& page : PagesOfChapter(chapter.index)) {
      // A page of two entries holds two big stages that share a grid. Pages whose second stage the
      // record lacks are skipped, and stage numbers start at 1, hence the - 1 below.
      if (page.size() != 2 || page[1] > static_cast<int>(chapter.stages.size())) continue;
      const StageRecord& a = chapter.stages[page[0] - 1];
      const StageRecord& b = chapter.stages[page[1] - 1];
      if (a.xCount != b.xCount || a.yCount != b.yCount)
        Error(where + ": stages " + std::to_string(page[0]) + " and " + std::to_string(page[1]) +
              " share a page but not their grid of pieces");
    }
    // The conditions before the cut leave out a stage with an unreadable name, with pieces or with
    // a rectangle off the atlas, so that the comparison is made on a real small picture.
    if (chapter.index == 1 && !chapter.stages.empty() && chapter.stages[0].name_ok && !chapter.stages[0].IsBig() &&
        InsideAtlas(chapter.stages[0]) &&
        !(CutPuzzle(content_.atlas, PieceRectOf(chapter.stages[0], -1)) == TutorialPicture()))
      Error(where + ": stage 1 is not the tutorial's picture");
  }

  // Edges may touch the border: x = 90 with w = 10 fits an atlas 100 wide. Rectangles without area
  // are refused.
  bool InsideAtlas(const StageRecord& s) const {
    return s.x >= 0 && s.y >= 0 && s.w > 0 && s.h > 0 && s.x + s.w <= content_.atlas.width &&
           s.y + s.h <= content_.atlas.height;
  }

  // False when the record is too broken to cut its pictures.
  bool CheckStageRecord(int chapter, int number, const StageRecord& stage, const std::string& at) {
    if (!stage.name_ok) {
      Error(at + ": the name is not tag_number_columns_rows_English_Korean");
      return false;
    }
    bool ok = true;
    // A wrong number withholds the picture checks but lets the remaining record checks run, unlike
    // the faults that return at once.
    if (stage.number != number) Error(at + ": numbered " + std::to_string(stage.number)), ok = false;
    // An empty display name leaves ok alone, since the picture can still be cut and judged.
    for (const std::string& name : stage.display)
      if (name.empty()) Error(at + ": empty display name");
    if (!InsideAtlas(stage)) {
      Error(at + ": rectangle lies outside the atlas");
      return false;
    }
    // The stage list goes by position in the chapter, so number is used here and not the number in
    // the stage's name.
    const bool big = IsBigStage(chapter, number);
    if (big != stage.IsBig()) {
      Error(at + (big ? ": the stage list shows a big stage here" : ": the stage list shows a small stage here"));
      return false;
    }
    if (!big) {
      if (stage.w != stage.h || !IsPuzzleSide(stage.w))
        Error(at + ": small stage of " + Size(stage.w, stage.h)), ok = false;
      return ok;
    }
    // Besides the 8x4 limit, the piece count must equal the grid: 3x2 needs exactly 6. A single
    // piece is refused, as that would be a small stage.
    if (stage.xCount < 1 || stage.xCount > 8 || stage.yCount < 1 || stage.yCount > 4 ||
        static_cast<int>(stage.splitInfos.size()) != stage.xCount * stage.yCount || stage.splitInfos.size() < 2) {
      Error(at + ": " + std::to_string(stage.splitInfos.size()) + " pieces in a grid of " +
            Size(stage.xCount, stage.yCount));
      return false;
    }
    const PieceSize first = stage.splitInfos[0];
    // The comma expression reports the error and then makes the function return false.
    for (const PieceSize& piece : stage.splitInfos)
      if (piece.w != first.w || piece.h != first.h) return Error(at + ": pieces of different sizes"), false;
    if (first.w != first.h || !IsPuzzleSide(first.w)) return Error(at + ": pieces of " + Size(first.w, first.h)), false;
    // Pieces of 10x10 in a 3x2 grid must come from a stage of exactly 30x20.
    if (first.w * stage.xCount != stage.w || first.h * stage.yCount != stage.h) {
      Error(at + ": pieces do not tile the " + Size(stage.w, stage.h) + " picture");
      return false;
    }
    return ok;
  }

  // Call only after CheckStageRecord returned true: the loop reads atlas pixels without testing
  // their bounds.
  void CheckStagePictures(int chapter, const StageRecord& stage, const std::string& at) {
    // A set, so each colour is counted and its contrast judged once per stage, however many cells
    // use it.
    std::set<std::array<uint8_t, 3>> colours;
    const PieceRect whole = PieceRectOf(stage, -1);
    for (int y = whole.y; y < whole.y + whole.h; ++y)
      for (int x = whole.x; x < whole.x + whole.w; ++x)
        if (const Rgba& p = content_.atlas.at(x, y); p.a == 255) colours.insert({p.r, p.g, p.b});
    if (colours.size() > kMaxColoursPerPicture) Error(at + ": " + std::to_string(colours.size()) + " colours");
    for (const auto& [r, g, b] : colours) CheckContrast({r, g, b, 255}, at);
    if (const Readability r = JudgeReadability(content_.atlas, whole); r.FeaturelessBlob()) {
      char text[120];
      std::snprintf(text, sizeof text, ": one featureless blob (inner detail %.0f%%, compactness %.2f)",
                    r.inner_detail * 100, r.compactness);
      Error(at + text);
    }
    // Only stages that reach this point are compared for overlaps and duplicates, so their
    // rectangles are known to lie inside the atlas.
    stages_.push_back({&stage, at});
    const int pieces = stage.IsBig() ? static_cast<int>(stage.splitInfos.size()) : 1;
    for (int k = 0; k < pieces; ++k) {
      PuzzleReport puzzle;
      puzzle.chapter = chapter;
      puzzle.stage = stage.number;
      // With -1, PieceRectOf returns the whole small stage; big stages count their pieces from 0,
      // while messages count from 1.
      puzzle.piece = stage.IsBig() ? k : -1;
      const PieceRect rect = PieceRectOf(stage, puzzle.piece);
      puzzle.size = rect.w;
      puzzle.name = stage.display[0];
      const PuzzleGrid grid = CutPuzzle(content_.atlas, rect);
      puzzle.assessment = AssessPuzzle(grid);
      puzzle.difficulty = MeasureDifficulty(CluesOf(grid));
      if (std::string problem = puzzle.assessment.Problem(); !problem.empty())
        Error(at + (stage.IsBig() ? " piece " + std::to_string(k + 1) : std::string()) + ": " + problem);
      // Puzzles with a problem are added as well, so the printed table covers them too.
      report_.puzzles.push_back(std::move(puzzle));
    }
  }

  void CheckContrast(Rgba fill, const std::string& at) {
    const GroundContrast lowest = LowestGroundContrast(fill);
    // Tracked before the early return, so the report also shows the lowest ratio when all colours
    // pass.
    if (lowest.ratio < report_.lowest_contrast) {
      report_.lowest_contrast = lowest.ratio;
      report_.lowest_contrast_at = at;
    }
    if (lowest.ratio >= kMinCellContrast) return;
    char text[160];
    // The ground is set here: a ratio below the bar can only have come from one of the grounds, as
    // the default is 21. A string_view need not end in a null, so it is copied for %s.
    std::snprintf(text, sizeof text, ": colour #%02X%02X%02X stands at %.2f:1 on %s (at least %.0f:1 needed)", fill.r,
                  fill.g, fill.b, lowest.ratio, std::string(lowest.ground->where).c_str(), kMinCellContrast);
    Error(at + text);
  }

  void CheckOverlapsAndDuplicates() {
    // Starting j after i meets each pair once and never compares a stage with itself.
    for (size_t i = 0; i < stages_.size(); ++i)
      for (size_t j = i + 1; j < stages_.size(); ++j) {
        const StageRecord& a = *stages_[i].stage;
        const StageRecord& b = *stages_[j].stage;
        // Rectangles that merely touch do not overlap: x = 0 with w = 10 and x = 10 fail the test
        // 10 < 10. The comparison of pictures looks at filled cells only, so a recoloured copy
        // counts as the same.
        if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
          Error(stages_[i].at + " overlaps " + stages_[j].at);
        else if (a.w == b.w && a.h == b.h &&
                 CutPuzzle(content_.atlas, PieceRectOf(a, -1)) == CutPuzzle(content_.atlas, PieceRectOf(b, -1)))
          Error(stages_[i].at + " has the same picture as " + stages_[j].at);
      }
  }

  static std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

  struct CheckedStage {
    // Points into the content's stage list, which must not change while the checker runs.
    const StageRecord* stage;
    std::string at;
  };
  const Content& content_;
  ContentReport report_;
  std::vector<CheckedStage> stages_;
};

}  // namespace

ContentReport CheckContent(const Content& content) { return Checker(content).Run(); }

void PrintContentReport(const ContentReport& report, std::ostream& out) {
  struct Row {
    std::set<int> stages;
    int puzzles = 0;
    std::map<int, int> by_size;
    // The minimum starts at 1 and the maxima at 0, the ends of the range, so that the first puzzle
    // replaces them.
    double fill_min = 1, fill_max = 0, fill_sum = 0, first_sum = 0, first_max = 0;
    int sweeps_max = 0;
  };
  std::map<int, Row> rows;
  Row total;
  for (const PuzzleReport& p : report.puzzles) {
    // Adds each puzzle to its chapter's row and to the total in one pass. The pointer into the map
    // stays valid, as map nodes do not move.
    for (Row* row : {&rows[p.chapter], &total}) {
      // Pieces of one stage share a key, and chapters stay apart in the total: chapter 2 stage 5
      // gives 205. This needs stage numbers below 100.
      row->stages.insert(p.chapter * 100 + p.stage);
      ++row->puzzles;
      ++row->by_size[p.size];
      row->fill_min = std::min(row->fill_min, p.assessment.fill);
      row->fill_max = std::max(row->fill_max, p.assessment.fill);
      row->fill_sum += p.assessment.fill;
      row->first_sum += p.assessment.first_pass;
      row->first_max = std::max(row->first_max, p.assessment.first_pass);
      row->sweeps_max = std::max(row->sweeps_max, p.assessment.sweeps);
    }
  }
  char line[200];
  out << "chapter stages puzzles   5x5 10x10 15x15 20x20   fill min/avg/max   first look avg/max  sweeps max\n";
  auto print = [&](const std::string& label, const Row& r) {
    // At least 1, so that a report without puzzles does not divide by zero.
    const double n = std::max(1, r.puzzles);
    std::snprintf(line, sizeof line,
                  "%-7s %6zu %8d %5d %5d %5d %5d   %4.0f%% %4.0f%% %4.0f%%   %8.0f%% %4.0f%%  %10d\n", label.c_str(),
                  r.stages.size(), r.puzzles, r.by_size.count(5) ? r.by_size.at(5) : 0,
                  r.by_size.count(10) ? r.by_size.at(10) : 0, r.by_size.count(15) ? r.by_size.at(15) : 0,
                  r.by_size.count(20) ? r.by_size.at(20) : 0, r.fill_min * 100, r.fill_sum / n * 100, r.fill_max * 100,
                  r.first_sum / n * 100, r.first_max * 100, r.sweeps_max);
    out << line;
  };
  // Chapters without an assessed puzzle have no row; the map yields the others in ascending order.
  for (const auto& [chapter, row] : rows) print(std::to_string(chapter), row);
  print("all", total);
  if (!report.lowest_contrast_at.empty()) {
    std::snprintf(line, sizeof line, "lowest contrast of a filled cell on its grounds: %.2f:1 (",
                  report.lowest_contrast);
    // The stage's description has no fixed length, so it goes straight to the stream and not
    // through the 200-byte buffer.
    out << line << report.lowest_contrast_at << ")\n";
  }
  for (const std::string& error : report.errors) out << "error: " << error << '\n';
  out << (report.ok() ? "every puzzle is good\n" : std::to_string(report.errors.size()) + " problems\n");
}

}  // namespace puzzle
