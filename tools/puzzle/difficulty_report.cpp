/*
 * Reads the table of score bands, holds a content report's puzzles against it, and prints the same
 * figures as tables. The table is validated while it is read, so the check can rely on ordered
 * bands that do not fall from chapter to chapter. The check works on single puzzles first, then on
 * means per stage, chapter and size, and last on the top scores of each size. What it finds goes
 * into the report's own error list, which decides whether the report is ok.
 */
#include "tools/puzzle/difficulty_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "tools/puzzle/read_file.h"

namespace puzzle {

namespace {

// Pieces count from 0 inside and from 1 in the label: chapter 2, stage 3, piece 0 ends in "piece
// 1", while piece -1 adds nothing.
std::string PuzzleLabel(const PuzzleReport& p) {
  std::string label = std::to_string(p.chapter) + "-" + std::to_string(p.stage) + " " + p.name;
  if (p.piece >= 0) label += " piece " + std::to_string(p.piece + 1);
  return label;
}

std::string Figure(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string SizeName(int side) { return std::to_string(side) + "x" + std::to_string(side); }

// The tutorial's picture stands apart from the chapters' rules on fill and climb.
bool IsTutorial(const PuzzleReport& p) { return p.chapter == 1 && p.stage == 1; }

}  // namespace

std::optional<DifficultyBands> ReadDifficultyBands(const std::filesystem::path& file, std::string* error) {
  const std::optional<std::string> text = ReadFile(file, error);
  if (!text) return std::nullopt;
  // Parsing throws nothing and skips comments in the file; malformed JSON gives a discarded value,
  // which the object test below turns into an error.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false, true);
  auto fail = [&](const std::string& why) { return *error = file.string() + ": " + why, std::nullopt; };
  if (!j.is_object() || !j.contains("chapters") || !j["chapters"].is_object()) return fail("no \"chapters\" object");
  DifficultyBands bands;
  // Both settings are optional and stay 0 when missing or not a number, which means no slack and
  // no required rise.
  if (j.contains("stage_slack") && j["stage_slack"].is_number()) bands.stage_slack = j["stage_slack"].get<double>();
  if (j.contains("chapter_rise") && j["chapter_rise"].is_number()) bands.chapter_rise = j["chapter_rise"].get<double>();
  for (const auto& [chapter_text, sizes] : j["chapters"].items()) {
    // A key that is no number reads as 0 and fails the range test with the other bad chapters.
    const int chapter = std::atoi(chapter_text.c_str());
    if (chapter < 1 || chapter > kChapterCount || !sizes.is_object()) return fail("chapter \"" + chapter_text + "\"");
    for (const auto& [side_text, band] : sizes.items()) {
      const int side = std::atoi(side_text.c_str());
      // The JSON is const here, where indexing a missing key is undefined, so contains has to come
      // first.
      auto number = [&](const char* field) { return band.contains(field) && band[field].is_number(); };
      if (!band.is_object() || !number("low") || !number("high") || !number("aim") ||
          band["low"].get<double>() > band["aim"].get<double>() || band["aim"].get<double>() > band["high"].get<double>())
        return fail("chapter " + chapter_text + " size " + side_text + " is not a band {low, aim, high} in that order");
      // The initialiser follows the field order of ScoreBand, low, high, aim, not the low, aim,
      // high order tested above.
      bands.bands[{chapter, side}] = {band["low"].get<double>(), band["high"].get<double>(), band["aim"].get<double>()};
    }
  }
  // A band below an earlier chapter's band of the same size would let the game get easier.
  for (const auto& [key, band] : bands.bands)
    for (const auto& [other, earlier] : bands.bands)
      if (other.second == key.second && other.first < key.first && (earlier.low > band.low || earlier.high > band.high || earlier.aim > band.aim))
        return fail("the " + SizeName(key.second) + " band of chapter " + std::to_string(key.first) +
                    " lies below that of chapter " + std::to_string(other.first));
  return bands;
}

// Errors gather in a local list while the puzzles are walked several times, and join the report in
// one step at the end.
void CheckDifficultyBands(const DifficultyBands& bands, ContentReport& report) {
  std::vector<std::string> errors;
  std::map<int, std::vector<double>> scores_by_side;
  for (const PuzzleReport& p : report.puzzles) {
    const Difficulty& d = p.difficulty;
    if (!d.solvable) continue;  // the content check names it already
    // Collected for the last check, which needs the scores of a whole size over all chapters.
    scores_by_side[p.size].push_back(d.score);
    const std::string at = PuzzleLabel(p);
    if (p.assessment.fill < kMinPieceFill && !IsTutorial(p))
      errors.push_back(at + ": only " + Figure("%.0f", p.assessment.fill * 100) + "% of the cells are filled (at least " +
                       Figure("%.0f", kMinPieceFill * 100) + "%)");
    if (p.chapter > kLastChapterWithFreePuzzles && d.NearlyFree())
      errors.push_back(at + ": nearly free (depth " + std::to_string(d.depth) + ", " +
                       Figure("%.0f", d.multi_line * 100) + "% multi-line) after chapter " +
                       std::to_string(kLastChapterWithFreePuzzles));
    // The limits belong to the band: with 10 to 20, scores of 10.0 and 20.0 pass. A chapter and
    // size without a band is an error of its own.
    const auto band = bands.bands.find({p.chapter, p.size});
    if (band == bands.bands.end())
      errors.push_back(at + ": chapter " + std::to_string(p.chapter) + " has no band for " + SizeName(p.size));
    else if (d.score < band->second.low || d.score > band->second.high)
      errors.push_back(at + ": score " + Figure("%.1f", d.score) + " outside the chapter's band " +
                       Figure("%.1f", band->second.low) + " to " + Figure("%.1f", band->second.high));
  }
  // Within a chapter the stages of one size and kind (small, or cut into pieces) climb: each
  // stage's mean score keeps up with the one before it. The tutorial's picture stands apart.
  struct StageMean {
    double sum = 0;
    int count = 0;
    std::string name;
  };
  // The key order puts stages of one chapter, size and kind side by side in stage order, so a
  // single pass can compare each with its predecessor.
  std::map<std::tuple<int, int, bool, int>, StageMean> stages;  // chapter, size, big, stage
  for (const PuzzleReport& p : report.puzzles) {
    if (IsTutorial(p)) continue;
    // All pieces of a big stage share one key and so melt into one mean; a small stage's mean is
    // its own score.
    StageMean& m = stages[{p.chapter, p.size, p.piece >= 0, p.stage}];
    m.sum += p.difficulty.score, ++m.count, m.name = p.name;
  }
  const StageMean* before = nullptr;
  std::tuple<int, int, bool, int> before_key;
  for (const auto& [key, m] : stages) {
    // A change of chapter, size or kind starts a new run, whose first stage has nothing to keep up
    // with.
    const bool same_run = before && std::get<0>(before_key) == std::get<0>(key) &&
                          std::get<1>(before_key) == std::get<1>(key) && std::get<2>(before_key) == std::get<2>(key);
    // An entry exists only once a puzzle was added to it, so the count is never zero.
    const double mean = m.sum / m.count, before_mean = before ? before->sum / before->count : 0;
    // With a slack of 2, a stage after a mean of 30 passes at 28.0 and fails at 27.9. Only the
    // direct predecessor counts, so 30, 28, 26 passes as well.
    if (same_run && mean + bands.stage_slack < before_mean)
      errors.push_back(std::to_string(std::get<0>(key)) + "-" + std::to_string(std::get<3>(key)) + " " + m.name +
                       ": mean score " + Figure("%.1f", mean) + " after " + Figure("%.1f", before_mean) + " of " +
                       std::to_string(std::get<0>(before_key)) + "-" + std::to_string(std::get<3>(before_key)) + " " +
                       before->name + " (the chapter must climb)");
    // Map elements stay in place, so the pointer remains valid as the loop moves on.
    before = &m, before_key = key;
  }
  // Through the chapters each size asks more on average.
  std::map<std::pair<int, int>, std::pair<double, int>> chapter_means;  // (side, chapter)
  // Unlike the stage means above, these include the tutorial's picture.
  for (const PuzzleReport& p : report.puzzles) {
    auto& [sum, count] = chapter_means[{p.size, p.chapter}];
    sum += p.difficulty.score, ++count;
  }
  for (auto it = chapter_means.begin(); it != chapter_means.end(); ++it) {
    const auto next = std::next(it);
    // The end test must come before next is read. Side leads the key, so next is the following
    // chapter that has this size, even if chapters between lack it.
    if (next == chapter_means.end() || next->first.first != it->first.first) continue;
    const double mean = it->second.first / it->second.second, later = next->second.first / next->second.second;
    // With a rise of 0.5, a chapter after a mean of 20.00 needs at least 20.50.
    if (later < mean + bands.chapter_rise)
      errors.push_back("chapter " + std::to_string(next->first.second) + ": the " + SizeName(it->first.first) +
                       " puzzles' mean score " + Figure("%.2f", later) + " is below chapter " +
                       std::to_string(it->first.second) + "'s " + Figure("%.2f", mean) +
                       (bands.chapter_rise > 0 ? " + " + Figure("%.2f", bands.chapter_rise) : ""));
  }
  // Within a chapter the bigger pieces, with more cells to work out, ask no less on average.
  for (auto it = chapter_means.begin(); it != chapter_means.end(); ++it)
    for (auto other = chapter_means.begin(); other != chapter_means.end(); ++other)
      if (other->first.second == it->first.second && other->first.first > it->first.first) {
        // Each size is held against all larger sizes of its chapter, not just the next one; equal
        // means pass.
        const double smaller = it->second.first / it->second.second;
        const double bigger = other->second.first / other->second.second;
        if (bigger < smaller)
          errors.push_back("chapter " + std::to_string(it->first.second) + ": the " + SizeName(other->first.first) +
                           " puzzles' mean score " + Figure("%.2f", bigger) + " is below its " +
                           SizeName(it->first.first) + " puzzles' " + Figure("%.2f", smaller));
      }
  // The last chapters hold the hardest puzzles of each size.
  for (auto& [side, scores] : scores_by_side) {
    // A size the last chapters do not hold has no hardest tenth to keep there.
    if (std::none_of(report.puzzles.begin(), report.puzzles.end(),
                     [&](const PuzzleReport& q) { return q.size == side && q.chapter >= kFirstHardestChapter; }))
      continue;
    std::sort(scores.begin(), scores.end());
    // The lowest score that still belongs to the hardest tenth, rounded down but at least one
    // puzzle. Of 25 sorted scores it takes index 23, the second highest; of 7 it takes the
    // highest.
    const double hardest = scores[scores.size() - std::max<size_t>(1, scores.size() / 10)];
    // Ties count: an early puzzle that merely equals the threshold is reported too.
    for (const PuzzleReport& p : report.puzzles)
      if (p.size == side && p.chapter < kFirstHardestChapter && p.difficulty.score >= hardest)
        errors.push_back(PuzzleLabel(p) + ": among the hardest tenth of the " + SizeName(side) +
                         " puzzles, which belong to chapters " + std::to_string(kFirstHardestChapter) + " to " +
                         std::to_string(kChapterCount));
  }
  report.errors.insert(report.errors.end(), errors.begin(), errors.end());
}

// Gathers sums and extremes per chapter and size first, then divides while printing; the map
// yields the rows by chapter, then by size.
void PrintDifficultyTable(const ContentReport& report, std::ostream& out) {
  struct Row {
    int puzzles = 0, depth_max = 0, free = 0, sparse = 0;
    // The minimum starts far above the scores so that the first puzzle replaces it.
    double depth_sum = 0, narrow_sum = 0, multi_sum = 0, score_sum = 0, score_min = 1e9, score_max = 0;
  };
  std::map<std::pair<int, int>, Row> rows;
  for (const PuzzleReport& p : report.puzzles) {
    Row& r = rows[{p.chapter, p.size}];
    const Difficulty& d = p.difficulty;
    ++r.puzzles;
    r.depth_sum += d.depth, r.depth_max = std::max(r.depth_max, d.depth);
    r.narrow_sum += d.narrow_rounds, r.multi_sum += d.multi_line, r.score_sum += d.score;
    r.score_min = std::min(r.score_min, d.score), r.score_max = std::max(r.score_max, d.score);
    // Each condition adds 1 when true. The tutorial's picture is counted as sparse here too,
    // though the check on fill spares it.
    r.free += d.NearlyFree(), r.sparse += p.assessment.fill < kMinPieceFill;
  }
  out << "chapter  size puzzles  depth avg/max  narrow avg  multi-line avg  score min/avg/max  nearly free  "
         "under "
      << Figure("%.0f", kMinPieceFill * 100) << "%\n";
  char line[200];
  for (const auto& [key, r] : rows) {
    const double n = r.puzzles;
    // The column widths are matched by hand to the heading above, so change both together. The
    // multi-line share is a fraction and is printed as a percentage.
    std::snprintf(line, sizeof line, "%-7d %5d %7d  %9.1f %3d  %10.1f  %13.0f%%  %5.1f %5.1f %5.1f  %11d  %9d\n",
                  key.first, key.second, r.puzzles, r.depth_sum / n, r.depth_max, r.narrow_sum / n,
                  r.multi_sum / n * 100, r.score_min, r.score_sum / n, r.score_max, r.free, r.sparse);
    out << line;
  }
}

void PrintPuzzleDifficulties(const ContentReport& report, std::ostream& out) {
  char line[200];
  for (const PuzzleReport& p : report.puzzles) {
    const Difficulty& d = p.difficulty;
    // The label is padded to 36 characters but not cut, so a longer one shifts the figures of its
    // line.
    std::snprintf(line, sizeof line, "%-36s %2dx%-2d fill %3.0f%%  depth %2d  narrow %2d  multi-line %3.0f%%  score %5.1f\n",
                  PuzzleLabel(p).c_str(), p.size, p.size, p.assessment.fill * 100, d.depth, d.narrow_rounds,
                  d.multi_line * 100, d.score);
    out << line;
  }
}

}  // namespace puzzle
