/*
 * Holds the shipped puzzles to the difficulty rules, then shows that those rules catch faults. The
 * first test runs the real band table and assets through the same checks as the command-line
 * checker. The second starts from a small report that passes, spoils one aspect per case and looks
 * for the matching message. The last feeds malformed tables to the reader, which must return
 * nothing and explain why.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "tests/support/temp_dir.h"
#include "tools/puzzle/content_versions.h"
#include "tools/puzzle/difficulty_report.h"

namespace puzzle {
namespace {

const std::filesystem::path kSource = RAVELUNE_SOURCE_DIR;

std::string Errors(const std::vector<std::string>& errors) {
  std::string text;
  for (const std::string& e : errors) text += e + "\n";
  return text;
}

TEST(ShippedContent, ClimbsWithinItsBandsAndItsLatestVersionDescribesIt) {
  std::string error;
  const auto bands = ReadDifficultyBands(kSource / "content/difficulty_bands.json", &error);
  // The table is dereferenced below, so a failed read has to end the test here.
  ASSERT_TRUE(bands) << error;
  const Content content = LoadContent(kSource / "assets");
  ContentReport report = CheckContent(content);
  CheckDifficultyBands(*bands, report);
  EXPECT_TRUE(report.ok()) << Errors(report.errors);
  EXPECT_EQ(CheckContentVersions(content, kSource / "assets"), std::vector<std::string>{});
}

// The defaults describe a puzzle that passes the fill and nearly-free checks, so a case states
// only chapter, stage, piece, size and score. Pieces count from 0 here but from 1 in messages:
// p[2] is piece 0 of stage 2 and is reported as "3-2 S2 piece 1".
PuzzleReport Puzzle(int chapter, int stage, int piece, int size, double score, double fill = 0.5, int depth = 5,
                    double multi_line = 0.5) {
  PuzzleReport p;
  p.chapter = chapter, p.stage = stage, p.piece = piece, p.size = size, p.name = "S" + std::to_string(stage);
  p.assessment.fill = fill;
  p.difficulty.solvable = true;
  p.difficulty.depth = depth, p.difficulty.multi_line = multi_line, p.difficulty.score = score;
  return p;
}

TEST(DifficultyBands, RefuseWhatBreaksTheClimb) {
  DifficultyBands bands;
  // Stage means in chapter 3 are 4.5 and 5.5. The case that lowers stage 2 to 3.0 drops it by 1.5,
  // more than this slack.
  bands.stage_slack = 1;
  // Chapter 3 averages (4 + 5 + 5 + 6) / 4 = 5.0, so with this rise a chapter 8 mean of 5.5 is
  // still refused.
  bands.chapter_rise = 1;
  // The order is low, high, aim, unlike the JSON text in the last test: the band message reads
  // "2.0 to 12.0".
  bands.bands[{3, 10}] = {2, 12, 6};
  bands.bands[{8, 10}] = {3, 20, 9};
  // A sound chapter 3: two stages of two pieces climbing, then a small stage.
  const std::vector<PuzzleReport> sound = {Puzzle(3, 1, 0, 10, 4), Puzzle(3, 1, 1, 10, 5), Puzzle(3, 2, 0, 10, 5),
                                           Puzzle(3, 2, 1, 10, 6), Puzzle(8, 1, 0, 10, 12), Puzzle(8, 1, 1, 10, 13)};
  struct Case {
    const char* expected;
    std::function<void(std::vector<PuzzleReport>&)> damage;
  } cases[] = {
      {"", [](auto&) {}},
      {"3-2 S2 piece 1: only 10% of the cells are filled", [](auto& p) { p[2].assessment.fill = 0.1; }},
      {"3-2 S2 piece 2: nearly free", [](auto& p) { p[3].difficulty.depth = 2, p[3].difficulty.multi_line = 0.2; }},
      {"3-1 S1 piece 1: score 1.0 outside the chapter's band 2.0 to 12.0", [](auto& p) { p[0].difficulty.score = 1; }},
      {"3-2 S2: mean score 3.0 after 4.5", [](auto& p) { p[2].difficulty.score = p[3].difficulty.score = 3; }},
      {"chapter 4 has no band for 10x10", [](auto& p) { p[0].chapter = 4; }},
      {"among the hardest tenth of the 10x10 puzzles", [](auto& p) { p[1].difficulty.score = 14; }},
      {"chapter 8: the 10x10 puzzles' mean score 4.00 is below chapter 3's 5.00",
       [](auto& p) { p[4].difficulty.score = p[5].difficulty.score = 4; }},
      {"chapter 8: the 10x10 puzzles' mean score 5.50 is below chapter 3's 5.00 + 1.00",
       [](auto& p) { p[4].difficulty.score = p[5].difficulty.score = 5.5; }},
      {"chapter 8: the 15x15 puzzles' mean score 12.00 is below its 10x10 puzzles' 13.00",
       [](auto& p) { p[4].size = 15; }},
  };
  for (const Case& c : cases) {
    ContentReport report;
    // A fresh copy per case keeps one case's damage out of the next.
    report.puzzles = sound;
    c.damage(report.puzzles);
    CheckDifficultyBands(bands, report);
    // The undamaged case needs its own branch, because any_of over an empty error list is false.
    if (!*c.expected) {
      EXPECT_TRUE(report.ok()) << Errors(report.errors);
      continue;
    }
    // One change may raise several errors: a score of 14 in chapter 3 also leaves its band of 2 to
    // 12. Finding the expected text in one of them is enough.
    EXPECT_TRUE(std::any_of(report.errors.begin(), report.errors.end(),
                            [&](const std::string& e) { return e.find(c.expected) != std::string::npos; }))
        << "expected \"" << c.expected << "\" among:\n"
        << Errors(report.errors);
  }
}

// In the first table only the low end falls, from 2 to 1, while aim and high rise; that alone must
// be refused. In the second the aim of 1 lies under the low of 2.
TEST(DifficultyBands, ATableWhoseBandFallsIsRefused) {
  engine::test::TempDir dir;
  const auto file = dir / "bands.json";
  for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
           {R"({"chapters": {"2": {"10": {"low": 2, "aim": 5, "high": 9}},
                             "3": {"10": {"low": 1, "aim": 6, "high": 12}}}})",
            "the 10x10 band of chapter 3 lies below that of chapter 2"},
           {R"({"chapters": {"2": {"10": {"low": 2, "aim": 1, "high": 9}}}})", "is not a band {low, aim, high}"},
           {R"([1, 2])", "no \"chapters\" object"}}) {
    engine::test::WriteText(file, text);
    std::string error;
    EXPECT_FALSE(ReadDifficultyBands(file, &error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace puzzle
