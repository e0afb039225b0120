/*
 * Runs the content checker and the game's own catalogue loader over the shipped chapters and
 * atlas, expecting no complaint from either. It then damages copies of that content, one fault at
 * a time, and expects the checker's report to name the fault. The shipped content is loaded once
 * and shared, so a test that changes it must work on a copy. The last test needs no shipped files:
 * it writes a chapter record to JSON and reads it back.
 */
#include "tools/puzzle/content_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/gfx/picture.h"
#include "engine/platform/resources.h"
#include "game/catalogue/catalogue_loader.h"
#include "tools/puzzle/content_versions.h"

namespace puzzle {
namespace {

// Loaded on first use and kept for the whole run; the const reference stops a test from changing
// it for the others.
const Content& Shipped() {
  static const Content content = LoadContent(std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets");
  return content;
}

std::string Errors(const ContentReport& report) {
  std::string text;
  for (const std::string& e : report.errors) text += e + "\n";
  return text;
}

TEST(ShippedContent, EveryRecordAndPuzzleIsGood) {
  const ContentReport report = CheckContent(Shipped());
  EXPECT_TRUE(report.ok()) << Errors(report);
  // Guards against passing on nothing: content that failed to load could have few errors and few
  // puzzles.
  EXPECT_GT(report.puzzles.size(), 400u);
}

// The game's own loader must accept every shipped record as well.
TEST(ShippedContent, TheCatalogueAcceptsEveryRecord) {
  const Content& content = Shipped();
  engine::Picture atlas(content.atlas.width, content.atlas.height);  // bottom row first
  for (int y = 0; y < atlas.height(); ++y)
    for (int x = 0; x < atlas.width(); ++x) {
      // The checker's atlas starts with the top row and Picture with the bottom one, so row 0 here
      // is read from row height - 1.
      const Rgba& p = content.atlas.at(x, atlas.height() - 1 - y);
      atlas.SetPixel(x, y, {p.r, p.g, p.b, p.a});
    }
  std::vector<engine::TextAsset> texts;
  const std::filesystem::path folder = std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets" / kChapterFolder;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    texts.push_back({entry.path().stem().string(), entry.path().string(), text.str()});
  }
  Picross::Catalogue catalogue = Picross::ReadCatalogue(texts, &atlas, Picross::kDefaultMaxSplit);
  std::vector<Picross::ContentProblem> problems = catalogue.problems;
  // Chapters that are absent altogether are looked up separately and join the same list, so one
  // assertion covers both kinds of problem.
  for (auto& missing : Picross::MissingChapters(catalogue, Picross::kChapterCount)) problems.push_back(missing);
  EXPECT_TRUE(problems.empty()) << Picross::FormatContentProblems(problems);
}

// Changes one thing in the shipped content and expects the checker to name it.
TEST(ContentCheck, FindsEachKindOfDamage) {
  // Chapter and stage count from 1 and are turned into positions in the vectors; the index and
  // number stored in the records are not consulted.
  auto stage = [](Content& c, int chapter, int number) -> StageRecord& {
    return c.chapters[chapter - 1].stages[number - 1];
  };
  // Draws '#' as an opaque red and everything else as clear, top row first. The rows must cover
  // the whole rectangle, since they are indexed by its width and height.
  auto paint = [](Content& c, const PieceRect& r, const std::vector<std::string>& rows) {
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) c.atlas.at(r.x + x, r.y + y) = rows[y][x] == '#' ? Rgba{200, 40, 40, 255} : Rgba{};
  };
  // Pairs a piece of the expected message with the change that should provoke it. The story case,
  // for example, stores 23 line breaks, which make 24 lines.
  struct Case {
    const char* expected;
    std::function<void(Content&)> damage;
  } cases[] = {
      {"is not tag_number_columns_rows_English_Korean",
       [&](Content& c) {
         // The Korean part is missing. The name has to be parsed again, because changing the text
         // alone does not update what was read from it.
         stage(c, 2, 1).name = "ch2_1_2_2_Fox";
         ParseStageName(stage(c, 2, 1));
       }},
      {"numbered 7", [&](Content& c) { stage(c, 2, 3).number = 7; }},
      {"do not tile", [&](Content& c) { stage(c, 2, 1).w += 1; }},
      {"pieces in a grid", [&](Content& c) { stage(c, 2, 1).splitInfos.pop_back(); }},
      {"share a page but not their grid", [&](Content& c) { stage(c, 2, 2).xCount = 1, stage(c, 2, 2).yCount = 4; }},
      {"outside the atlas", [&](Content& c) { stage(c, 3, 1).x = c.atlas.width - 5; }},
      {"the stage list shows a big stage", [&](Content& c) { stage(c, 1, 9).splitInfos.clear(); }},
      {"stages, the stage list shows", [&](Content& c) { c.chapters[4].stages.pop_back(); }},
      {"no record of chapter 7", [&](Content& c) { c.chapters[6].index = 3; }},
      {"story has 24 lines", [&](Content& c) { c.chapters[0].info[1] = std::string(23, '\n'); }},
      {"not the tutorial's picture", [&](Content& c) { c.atlas.at(stage(c, 1, 1).x, stage(c, 1, 1).y).a = 255; }},
      {"neither opaque nor clear", [&](Content& c) { c.atlas.at(0, 0).a = 128; }},
      {"more than one solution",
       [&](Content& c) {
         // The first two rows and columns each have the clue 1, so their two cells can lie on
         // either diagonal without changing any clue: two solutions.
         paint(c, PieceRectOf(stage(c, 1, 2), -1), {"#....", ".#...", "..###", "...##", "...##"});
       }},
      {"unique but needs guessing",
       [&](Content& c) {
         // The clues settle the third row, the third column and the ends of the fourth column.
         // After that, every open cell can still be filled or empty in both its row and its
         // column, so no single line gives the next step.
         paint(c, PieceRectOf(stage(c, 1, 3), -1), {"#....", "#...#", "...##", "..###", ".#..."});
       }},
      {"piece 2: empty",
       [&](Content& c) { paint(c, PieceRectOf(stage(c, 2, 1), 1), std::vector<std::string>(10, "..........")); }},
      {"overlaps", [&](Content& c) { stage(c, 2, 2).x = stage(c, 2, 1).x + 3, stage(c, 2, 2).y = stage(c, 2, 1).y; }},
      {"colour #292F33 stands at",
       [&](Content& c) {
         // Recolours only the opaque pixels of the middle row, so the puzzle's shape stays the
         // same and the colour is the only thing changed.
         const PieceRect r = PieceRectOf(stage(c, 5, 3), -1);
         for (int x = r.x; x < r.x + r.w; ++x)
           if (c.atlas.at(x, r.y + r.h / 2).a == 255) c.atlas.at(x, r.y + r.h / 2) = {0x29, 0x2F, 0x33, 255};
       }},
      {"one featureless blob",
       [&](Content& c) {
         // A filled disc of radius 9 around 9.5, the middle of the positions 0 to 19, in one
         // colour and with no inner detail.
         const PieceRect r = PieceRectOf(stage(c, 3, 5), -1);
         for (int y = 0; y < r.h; ++y)
           for (int x = 0; x < r.w; ++x)
             c.atlas.at(r.x + x, r.y + y) =
                 (x - 9.5) * (x - 9.5) + (y - 9.5) * (y - 9.5) < 81 ? Rgba{0xC0, 0xB0, 0xA8, 255} : Rgba{};
       }},
      {"9 colours",
       [&](Content& c) {
         // The red value x % 9 * 20 takes nine values, 0 to 160, across neighbouring columns.
         // Clear pixels are skipped to keep the shape.
         const PieceRect r = PieceRectOf(stage(c, 10, 1), -1);
         for (int y = r.y; y < r.y + r.h; ++y)
           for (int x = r.x; x < r.x + r.w; ++x)
             if (c.atlas.at(x, y).a == 255) c.atlas.at(x, y) = {uint8_t(x % 9 * 20), 1, 2, 255};
       }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so damage does not add up.
    Content damaged = Shipped();
    c.damage(damaged);
    const ContentReport report = CheckContent(damaged);
    // One fault may trip several checks, so it is enough that some error contains the expected
    // words.
    const bool named = std::any_of(report.errors.begin(), report.errors.end(),
                                   [&](const std::string& e) { return e.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(named) << "expected \"" << c.expected << "\" among:\n" << Errors(report);
  }
}

// Chapter records without their atlas (a half-copied assets folder) are reported, not read past.
TEST(ContentCheck, RecordsWithoutTheirAtlasAreNamedNotReadPast) {
  Content damaged = Shipped();
  damaged.atlas = {};
  const ContentReport report = CheckContent(damaged);
  EXPECT_TRUE(std::any_of(report.errors.begin(), report.errors.end(),
                          [](const std::string& e) { return e.find("outside the atlas") != std::string::npos; }))
      << Errors(report);
  const std::vector<std::string> versions =
      CheckContentVersions(damaged, std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets");
  // One message for the whole mismatch, not one for each slot.
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_NE(versions[0].find("does not describe the content's slots"), std::string::npos) << versions[0];
}

TEST(ChapterRecord, WritesWhatItReads) {
  ChapterRecord record;
  record.index = 4;
  record.name = {"Over the Peaks", "봉우리를 넘어"};
  record.info = {"one\ntwo", "하나\n둘"};
  StageRecord big;
  big.name = StageName("ch4", 1, 2, 1, "Tent", "텐트");
  big.x = 3, big.y = 7, big.w = 30, big.h = 15;
  // Two pieces of 15 by 15 side by side fill the 30 by 15 picture, matching the 2 columns and 1
  // row in the name.
  big.splitInfos = {{15, 15}, {15, 15}};
  record.stages.push_back(big);
  ChapterRecord back;
  std::string error;
  ASSERT_TRUE(ReadChapterRecord(ChapterRecordJson(record).dump(), back, &error)) << error;
  EXPECT_EQ(back.index, 4);
  EXPECT_EQ(back.info[1], "하나\n둘");
  ASSERT_EQ(back.stages.size(), 1u);
  const StageRecord& s = back.stages[0];
  EXPECT_TRUE(s.name_ok);
  EXPECT_EQ(s.number, 1);
  EXPECT_EQ(s.xCount, 2);
  EXPECT_EQ(s.yCount, 1);
  EXPECT_EQ(s.display[1], "텐트");
  // Pieces count from 0, so this is the right-hand one: x is 3 + 15 = 18, and y stays 7.
  const PieceRect second = PieceRectOf(s, 1);
  EXPECT_EQ(second.x, 18);
  EXPECT_EQ(second.y, 7);

  // In turn: an array instead of an object, missing fields, an index given as text, a stage with
  // nothing but a name, and text that is not JSON.
  for (const char* bad :
       {"[]", "{\"index\": 1}",
        "{\"index\": \"1\", \"name\": [\"a\", \"b\"], \"info\": [\"a\", \"b\"], \"stages\": []}",
        "{\"index\": 1, \"name\": [\"a\", \"b\"], \"info\": [\"a\", \"b\"], \"stages\": [{\"name\": \"x\"}]}",
        "{ not json"}) {
    ChapterRecord ignored;
    EXPECT_FALSE(ReadChapterRecord(bad, ignored, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace puzzle
