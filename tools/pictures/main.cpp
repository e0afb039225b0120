// ravelune-pictures: turns content/ (picture lists per chapter, hand-drawn pictures, the Twemoji
// drawings installed by npm) into assets/atlas.png and assets/JsonFiles/Chapter/*.json.
// The same sources always give the same bytes.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

#include "tools/pictures/atlas_layout.h"
#include "tools/pictures/contact_sheet.h"
#include "tools/pictures/content_sources.h"
#include "tools/pictures/picture_search.h"
#include "tools/puzzle/chapter_record.h"
#include "tools/puzzle/content_check.h"
#include "tools/puzzle/content_versions.h"
#include "tools/puzzle/difficulty_report.h"
#include "tools/puzzle/picture_readability.h"

namespace fs = std::filesystem;
using namespace pictures;

namespace {

struct Options {
  fs::path content = fs::path(RAVELUNE_SOURCE_DIR) / "content";
  fs::path assets = fs::path(RAVELUNE_SOURCE_DIR) / "assets";
  fs::path contact_sheet;
  // hardware_concurrency may return 0 when the count is unknown, and no worker would then take any
  // job.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

// One stage's way through the tool: main fills in the cut and aim, one worker adds the result or
// an error, and main reads them back. The source pointer leads into the chapter list, which must
// not change while jobs exist. A non-empty error means the result is not to be used.
struct StageJob {
  int chapter = 0;
  const StageSource* source = nullptr;
  Cut cut;
  DifficultyAim aim;
  ChosenPicture result;
  std::string error;
};

// A hand-drawn stage is read, checked against its cut and used as drawn apart from its colours. An
// emoji stage goes through the search over render choices. Failures end up in job.error, since
// this runs on a worker thread.
void MakeStagePicture(const Options& options, StageJob& job) {
  const StageSource& s = *job.source;
  if (!s.hand.empty()) {
    auto picture = ReadHandPicture(options.content / "hand" / (s.hand + ".txt"), &job.error);
    if (!picture) return;
    // With no grid given, the drawing is one square piece as wide as itself. A 10 wide, 12 high
    // drawing therefore fails the next check, which expects 10 by 10.
    if (job.cut.piece == 0) job.cut = {1, 1, picture->width};
    if (picture->width != job.cut.columns * job.cut.piece || picture->height != job.cut.rows * job.cut.piece) {
      job.error =
          s.where + ": " + s.hand + " is " + std::to_string(picture->width) + "x" + std::to_string(picture->height);
      return;
    }
    picture->LimitColours(8);
    picture->LiftForContrast();
    job.result = {*picture, "drawn by hand", PieceProblems(*picture, job.cut)};
    return;
  }
  auto drawing = SvgDrawing::Load(options.content / "node_modules/@twemoji/svg" / (s.emoji + ".svg"), &job.error);
  if (!drawing) return;
  job.result = ChooseEmojiPicture(*drawing, s.choices, job.cut, job.aim);
  // Colours within a distance of 24 count as the listed one, so a near match is enough. Pairs
  // apply in order to the changed colour: with A to B followed by B to C, A ends as C.
  for (Rgb& c : job.result.picture.palette)
    for (const auto& [from, to] : s.recolour)
      if (ColourDistance(c, from) < 24) c = to;
  // Runs after the recolouring so that the replacement colours are lifted as well.
  job.result.picture.LiftForContrast();
}

// An option that lacks its value matches no branch and is refused like an unknown one. For --jobs,
// atoi gives 0 for text that is not a number, and max turns that into 1.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--content" && has_value)
      options.content = argv[++i];
    else if (arg == "--assets" && has_value)
      options.assets = argv[++i];
    else if (arg == "--contact-sheet" && has_value)
      options.contact_sheet = argv[++i];
    else if (arg == "--jobs" && has_value)
      options.jobs = std::max(1, std::atoi(argv[++i]));
    else
      return false;
  }
  return true;
}

// Binary mode keeps "\n" the same on each platform. Flushing before the test brings out write
// errors that buffering would otherwise hide until the stream closes.
bool WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

// Works in three steps: read all sources, make the pictures in parallel, then write the assets.
// The assets are left alone until each stage has passed its checks.
int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: ravelune-pictures [--content DIR] [--assets DIR] [--contact-sheet FILE.png] [--jobs N]\n";
    return 2;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(options.content / "chapters"))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified. Sorting fixes the order of jobs and so of pictures on the
  // atlas, which the same output bytes depend on.
  std::sort(files.begin(), files.end());
  std::vector<ChapterSource> chapters;
  std::string error;
  for (const fs::path& file : files) {
    auto chapter = ReadChapterSource(file, &error);
    if (!chapter) {
      std::cerr << error << '\n';
      return 1;
    }
    chapters.push_back(std::move(*chapter));
  }

  const auto bands = puzzle::ReadDifficultyBands(options.content / "difficulty_bands.json", &error);
  if (!bands) {
    std::cerr << error << '\n';
    return 1;
  }
  std::vector<StageJob> jobs;
  for (const ChapterSource& chapter : chapters)
    for (const StageSource& stage : chapter.stages) {
      // Takes the address of a stage inside chapters, which is complete by now; growing that
      // vector later could leave the pointer dangling.
      StageJob job{chapter.index, &stage, {}, {}, {}, {}};
      if (stage.piece)
        job.cut = {stage.columns, stage.rows, stage.piece};
      else if (stage.hand.empty())
        job.error = stage.where + ": an emoji stage needs grid and piece";
      // Bands are looked up by chapter and piece side. A stage without a matching band keeps the
      // default aim and is not an error here.
      if (const auto band = bands->bands.find({chapter.index, stage.piece}); band != bands->bands.end())
        job.aim = {band->second, chapter.index > puzzle::kLastChapterWithFreePuzzles};
      jobs.push_back(std::move(job));
    }
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < options.jobs; ++t)
    workers.emplace_back([&] {
      // The atomic counter hands each index to one worker, so no two touch the same job and the
      // vector needs no lock. With 3 jobs and 2 workers, indexes 0 to 2 are shared out and each
      // worker stops at its first index of 3 or more.
      for (size_t i; (i = next++) < jobs.size();)
        if (jobs[i].error.empty()) MakeStagePicture(options, jobs[i]);
    });
  for (std::thread& w : workers) w.join();

  // Failures clear this flag and the loop goes on, so one run reports the problems of all stages.
  bool ok = true;
  std::vector<const CellPicture*> pictures;
  std::vector<SheetEntry> sheet;
  int chapter_seen = 0, number_in_chapter = 0;
  for (StageJob& job : jobs) {
    if (job.chapter != chapter_seen) chapter_seen = job.chapter, number_in_chapter = 0;
    // Counted before the error check, so a failed stage still uses up its number and later labels
    // stay right.
    ++number_in_chapter;
    const std::string name = job.source->where + " (" + job.source->english + ")";
    if (!job.error.empty()) {
      std::cerr << job.error << '\n';
      ok = false;
      continue;
    }
    std::cout << name << ": " << job.result.variant << '\n';
    for (const std::string& problem : job.result.problems) std::cerr << name << ": " << problem << '\n', ok = false;
    const CellPicture& picture = job.result.picture;
    // Painted alone at the corner, because the shared atlas has not been laid out yet.
    if (puzzle::JudgeReadability(PaintAtlas({&picture}, {{0, 0}}, picture.height),
                                 {0, 0, picture.width, picture.height})
            .FeaturelessBlob())
      std::cerr << name << ": one featureless blob; try other render choices or another drawing\n", ok = false;
    pictures.push_back(&job.result.picture);
    sheet.push_back(
        {&job.result.picture, job.cut.piece,
         std::to_string(job.chapter) + "." + std::to_string(number_in_chapter) + " " + job.source->english});
  }
  // Written even when a stage failed its checks, so the pictures with problems can be looked at.
  // Stages with an error have no picture and are left out.
  if (!options.contact_sheet.empty()) {
    if (!WriteContactSheet(sheet, options.contact_sheet, &error)) std::cerr << error << '\n', ok = false;
  }
  // Past this point no job was skipped, so jobs, pictures and places have the same length and
  // order. The indexing by k below relies on it.
  if (!ok) {
    std::cerr << "ravelune-pictures: nothing written\n";
    return 1;
  }

  int height = 0;
  const std::vector<Placed> places = PackPictures(pictures, height);
  fs::create_directories(options.assets / puzzle::kChapterFolder);
  if (!puzzle::WritePng(PaintAtlas(pictures, places, height), options.assets / puzzle::kAtlasFile, &error)) {
    std::cerr << error << '\n';
    return 1;
  }
  // Runs on across chapters: if the first has 3 stages, the second one's first stage is k = 3.
  size_t k = 0;
  for (const ChapterSource& chapter : chapters) {
    puzzle::ChapterRecord record;
    record.index = chapter.index;
    record.name = chapter.name;
    record.info = chapter.story;
    int number = 0;
    for (const StageSource& stage : chapter.stages) {
      const StageJob& job = jobs[k];
      puzzle::StageRecord r;
      ++number;
      // A 1 by 1 grid does not count as big and gets no split list.
      const bool big = stage.piece != 0 && stage.columns * stage.rows > 1;
      r.name = puzzle::StageName("ch" + std::to_string(chapter.index), number, job.cut.columns, job.cut.rows,
                                 stage.english, stage.korean);
      r.x = places[k].x;
      r.y = places[k].y;
      r.w = job.result.picture.width;
      r.h = job.result.picture.height;
      // One entry per piece: a cut of 2 columns and 3 rows with side 10 gives six entries of 10 by
      // 10.
      if (big) r.splitInfos.assign(static_cast<size_t>(job.cut.columns) * job.cut.rows, {job.cut.piece, job.cut.piece});
      record.stages.push_back(std::move(r));
      ++k;
    }
    // Enough for any int: 7 characters of name, up to 11 of number, 5 of extension and the
    // terminator make 24.
    char file[32];
    std::snprintf(file, sizeof file, "chapter%02d.json", chapter.index);
    if (!WriteText(options.assets / puzzle::kChapterFolder / file, ChapterRecordJson(record).dump(2) + "\n")) {
      std::cerr << (options.assets / puzzle::kChapterFolder / file).string() << ": cannot be written\n";
      return 1;
    }
  }
  // Keyed by chapter and current English name, so a stage renamed in the sources is found under
  // its new name with the old ones as the value.
  puzzle::FormerNames formerly;
  for (const ChapterSource& chapter : chapters)
    for (const StageSource& stage : chapter.stages)
      if (!stage.formerly.empty()) formerly[{chapter.index, stage.english}] = stage.formerly;
  int version = 0;
  // Comes last because it is given the assets folder, which by now holds the new atlas and chapter
  // records.
  if (!puzzle::RecordContentVersion(options.assets, formerly, &error, &version)) {
    std::cerr << error << '\n';
    return 1;
  }
  std::cout << "ravelune-pictures: " << pictures.size() << " pictures on a " << kAtlasWidth << "x" << height
            << " atlas, content version " << version << "\n";
  return 0;
}
