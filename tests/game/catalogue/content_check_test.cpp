/*
 * Feeds damaged and sound chapter records to the catalogue reader and checks which problems come
 * back, with file, stage, field and message. The first tests build JSON text in memory: Record()
 * wraps stages into a chapter, Check() reads it against a small made-up atlas and keeps just the
 * problems. The later tests go through the asset folder on disk, where the player's progress
 * decides which chapters must be sound. They depend on the global asset root and picture loader,
 * so the fixture puts the loader in place before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include "game/catalogue/catalogue_loader.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

// Three small stages, side by side in the atlas, each worth one clear slot. Three slots are the
// least a chapter may have, so a test that swaps one stage for a damaged small one does not also
// fall below the minimum.
const char* const kGoodStages = R"(
  {"name": "t_1_1_1_A_가", "x": 0, "y": 0, "w": 5, "h": 5},
  {"name": "t_2_1_1_B_나", "x": 5, "y": 0, "w": 5, "h": 5},
  {"name": "t_3_1_1_C_다", "x": 10, "y": 0, "w": 5, "h": 5})";

// The head is a parameter so that a test can damage the chapter's own fields while its stages stay
// sound.
std::string Record(const std::string& stages,
                   const std::string& head = R"("index": 1, "name": ["A", "가"], "info": ["", ""])") {
  return "{" + head + ", \"stages\": [" + stages + "]}";
}

// The text is given a full path, but problems are expected to carry just the file name, bad.json.
// The default limit of 280 is far above what these records hold, so it stays out of the way.
std::vector<Picross::ContentProblem> Check(const std::string& text, int maxSplit = 280) {
  auto atlas = fixture::MakeAtlas();
  return Picross::ReadCatalogue({{"bad", "/content/JsonFiles/Chapter/bad.json", text}}, atlas.get(), maxSplit).problems;
}

TEST(ContentCheck, SoundRecordHasNoProblem) { EXPECT_TRUE(Check(Record(kGoodStages)).empty()); }

TEST(ContentCheck, EveryDamageIsReportedWithFileStageAndField) {
  // Stages 2 and 3 are sound and the tested stage goes in front of them, so the damage stands at
  // position 1 and its label starts with "stage 1 (".
  const std::string two = R"({"name": "t_2_1_1_B_나", "x": 5, "y": 0, "w": 5, "h": 5},
                             {"name": "t_3_1_1_C_다", "x": 10, "y": 0, "w": 5, "h": 5})";
  auto first = [&](const std::string& stage) { return Record(stage + "," + two); };
  struct Case {
    std::string what;
    std::string text;
    std::string stage;  // expected stage label prefix; empty for the chapter
    std::string field;
    std::string message;
  };
  // Some numbers behind the cases: x 38 plus width 5 ends at 43, past the atlas width of 40. Two
  // by two pieces of 5 x 5 make 10 x 10, which cannot fill a width of 15. Nine columns of 5 give
  // the right width of 45, yet still break the limit of 8. In 32 bits 65536 x 65536 wraps to 0,
  // which would match the empty sub-puzzle list, and 2147483647 + 5 would turn negative and seem
  // to lie inside.
  const Case cases[] = {
      {"five tokens", first(R"({"name": "t_1_1_1_A", "x": 0, "y": 0, "w": 5, "h": 5})"), "stage 1 (", "name",
       "six tokens"},
      {"underscore in a name", first(R"({"name": "t_1_1_1_A_b_가", "x": 0, "y": 0, "w": 5, "h": 5})"), "stage 1 (",
       "name", "has 7"},
      {"column count not a number", first(R"({"name": "t_1_x_1_A_가", "x": 0, "y": 0, "w": 5, "h": 5})"), "stage 1 (",
       "name", "token 2 (column count)"},
      {"number at the wrong place", first(R"({"name": "t_5_1_1_A_가", "x": 0, "y": 0, "w": 5, "h": 5})"), "stage 1 (",
       "name", "stage number 5 stands at position 1"},
      {"outside the atlas", first(R"({"name": "t_1_1_1_A_가", "x": 38, "y": 0, "w": 5, "h": 5})"), "stage 1 (",
       "x/y/w/h", "outside the atlas of 40 x 20"},
      {"not square", first(R"({"name": "t_1_1_1_A_가", "x": 0, "y": 0, "w": 5, "h": 10})"), "stage 1 (", "w/h",
       "square"},
      {"unplayable size", first(R"({"name": "t_1_1_1_A_가", "x": 0, "y": 0, "w": 7, "h": 7})"), "stage 1 (", "w/h",
       "side 5, 10, 15 or 20"},
      {"missing field", first(R"({"name": "t_1_1_1_A_가", "x": 0, "y": 0, "h": 5})"), "stage 1 (", "w", "missing"},
      {"mistyped field", first(R"({"name": "t_1_1_1_A_가", "x": "0", "y": 0, "w": 5, "h": 5})"), "stage 1 (", "x",
       "not an integer"},
      {"picture without a visible pixel", first(R"({"name": "t_1_1_1_A_가", "x": 35, "y": 15, "w": 5, "h": 5})"),
       "stage 1 (", "x/y/w/h", "no visible pixel"},
      {"grid without sub-puzzles", first(R"({"name": "t_1_2_2_A_가", "x": 5, "y": 0, "w": 10, "h": 10})"), "stage 1 (",
       "splitInfos", "splitInfos is empty"},
      {"too few sub-puzzles", first(R"({"name": "t_1_2_2_A_가", "x": 5, "y": 0, "w": 10, "h": 10,
                                        "splitInfos": [{"w": 5, "h": 5}, {"w": 5, "h": 5}, {"w": 5, "h": 5}]})"),
       "stage 1 (", "splitInfos", "holds 3 sub-puzzles"},
      {"sub-puzzles that do not tile", first(R"({"name": "t_1_2_2_A_가", "x": 5, "y": 0, "w": 15, "h": 10,
                                        "splitInfos": [{"w": 5, "h": 5}, {"w": 5, "h": 5}, {"w": 5, "h": 5}, {"w": 5, "h": 5}]})"),
       "stage 1 (", "w/h", "do not tile"},
      {"mixed sub-puzzle sizes", first(R"({"name": "t_1_2_1_A_가", "x": 5, "y": 0, "w": 15, "h": 10,
                                        "splitInfos": [{"w": 5, "h": 5}, {"w": 10, "h": 10}]})"),
       "stage 1 (", "splitInfos[1]", "one stage has one size"},
      {"grid too wide", first(R"({"name": "t_1_9_1_A_가", "x": 0, "y": 0, "w": 45, "h": 5,
                                  "splitInfos": [{"w":5,"h":5},{"w":5,"h":5},{"w":5,"h":5},{"w":5,"h":5},{"w":5,"h":5},
                                                 {"w":5,"h":5},{"w":5,"h":5},{"w":5,"h":5},{"w":5,"h":5}]})"),
       "stage 1 (", "name", "1 to 8 columns"},
      {"index out of range", Record(kGoodStages, R"("index": 11, "name": ["A", "가"], "info": ["", ""])"), "", "index",
       "outside 1 to 10"},
      {"one-language name", Record(kGoodStages, R"("index": 1, "name": ["A"], "info": ["", ""])"), "", "name",
       "two strings"},
      {"too few clear slots", Record(R"({"name": "t_1_1_1_A_가", "x": 0, "y": 0, "w": 5, "h": 5},
                                         {"name": "t_2_1_1_B_나", "x": 5, "y": 0, "w": 5, "h": 5})"),
       "", "stages", "has 2 clear slots"},
      {"not JSON", "{\"index\": 1,", "", "", "not valid JSON"},
      {"number beyond a double", first(R"({"name": "t_1_1_1_A_가", "x": 1e309, "y": 0, "w": 5, "h": 5})"), "", "",
       "number overflow"},
      // Extreme ints must not wrap around into the atlas.
      {"x at the int limit", first(R"({"name": "t_1_1_1_A_가", "x": 2147483647, "y": 0, "w": 5, "h": 5})"), "stage 1 (",
       "x/y/w/h", "outside the atlas"},
      {"h at the int limit", first(R"({"name": "t_1_1_1_A_가", "x": 0, "y": 10, "w": 5, "h": 2147483647})"),
       "stage 1 (", "x/y/w/h", "outside the atlas"},
      {"huge grid in the name", first(R"({"name": "t_1_65536_65536_A_가", "x": 0, "y": 0, "w": 5, "h": 5})"),
       "stage 1 (", "splitInfos", "splitInfos is empty"},
  };
  for (const Case& c : cases) {
    std::vector<Picross::ContentProblem> problems = Check(c.text);
    // One matching problem is enough, because one damage can break several rules: a height at the
    // int limit is also not square.
    bool found = false;
    for (const Picross::ContentProblem& p : problems) {
      EXPECT_EQ(p.file, "bad.json") << c.what;
      // The stage label is compared as a prefix, since the stage name follows the bracket. An
      // empty prefix fits every label, so both sides must also agree on being empty; otherwise a
      // stage's problem could pass for a chapter's. The field must match exactly and the message
      // need only contain the text.
      if (p.stage.rfind(c.stage, 0) == 0 && (c.stage.empty() == p.stage.empty()) && p.field == c.field &&
          p.message.find(c.message) != std::string::npos)
        found = true;
    }
    EXPECT_TRUE(found) << c.what << ":\n" << Picross::FormatContentProblems(problems);
  }
}

TEST(ContentCheck, AtlasWithoutTransparencyIsRefused) {
  auto atlas = fixture::MakeAtlas();
  // Every pixel becomes opaque, so no picture has an empty cell. This must give one problem for
  // the atlas itself, not one for each stage.
  for (int y = 0; y < atlas->height(); ++y)
    for (int x = 0; x < atlas->width(); ++x) atlas->SetPixel(x, y, {0, 0, 0, 255});
  auto problems = Picross::ReadCatalogue({{"good", "good.json", Record(kGoodStages)}}, atlas.get(), 280).problems;
  ASSERT_EQ(problems.size(), 1u) << Picross::FormatContentProblems(problems);
  EXPECT_EQ(problems[0].file, "atlas.png");
  EXPECT_NE(problems[0].message.find("no transparent pixel"), std::string::npos);
}

TEST(ContentCheck, ChapterWithMoreSlotsThanTheClearList) {
  auto problems = Check(Record(kGoodStages), 2);
  ASSERT_EQ(problems.size(), 1u);
  // The 3 in the range is the fixed minimum and the 2 is the limit passed in above.
  EXPECT_EQ(problems[0].ToString(), "bad.json: stages: has 3 clear slots; a chapter needs 3 to 2");
}

class ShippedContentCheck : public ::testing::Test {
 protected:
  // The picture cache is global. It is emptied first, so that a picture loaded by an earlier test
  // cannot stand in for the one the new loader makes.
  void SetUp() override {
    engine::Pictures::ClearCache();
    engine::Pictures::SetLoader(std::make_unique<fixture::AtlasLoader>());
  }
  void TearDown() override {
    // The loader goes before the cache is emptied, so neither it nor its pictures reach the next
    // test.
    engine::Pictures::SetLoader(nullptr);
    engine::Pictures::ClearCache();
  }
  engine::LogCapture log;
};

TEST_F(ShippedContentCheck, ReportsMissingChaptersAndOnlyReachableOnesStopTheStart) {
  engine::SetAssetRoot(fixture::AssetFolder());
  std::vector<Picross::ContentProblem> all = Picross::CheckContent();
  ASSERT_EQ(all.size(), 7u) << Picross::FormatContentProblems(all);  // chapters 4 to 10
  EXPECT_EQ(all[0].ToString(), "JsonFiles/Chapter: index: no record for chapter 4");

  // The argument is the saved progress. 0 counts as chapter 1, 5 reaches the missing chapters 4
  // and 5, and 11 stands for all ten done, so it finds the same seven gaps as the full check.
  EXPECT_TRUE(Picross::CheckReachableContent(0).empty());  // first run: chapter 1
  EXPECT_TRUE(Picross::CheckReachableContent(3).empty());
  EXPECT_EQ(Picross::CheckReachableContent(5).size(), 2u);
  EXPECT_EQ(Picross::CheckReachableContent(11).size(), 7u);
}

TEST_F(ShippedContentCheck, DamagedReachableChapterStopsTheStart) {
  // The damaged chapter is written into a temporary folder beside copies of two sound ones, which
  // leaves the shared assets untouched.
  fixture::TempDir assets;
  std::filesystem::create_directories(assets.path() / "JsonFiles/Chapter");
  for (const char* file : {"chapter_01.json", "chapter_02.json"})
    std::filesystem::copy_file(fixture::AssetFolder() / "JsonFiles/Chapter" / file,
                               assets.path() / "JsonFiles/Chapter" / file);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the check reads it. Stage 3 is square and inside the atlas; its side of 6 is the one
  // thing wrong.
  std::ofstream(assets.path() / "JsonFiles/Chapter/chapter_03.json")
      << Record(R"({"name": "t_1_1_1_A_가", "x": 0, "y": 0, "w": 5, "h": 5},
                   {"name": "t_2_1_1_B_나", "x": 5, "y": 0, "w": 5, "h": 5},
                   {"name": "t_3_1_1_C_다", "x": 10, "y": 0, "w": 6, "h": 6})",
                R"("index": 3, "name": ["A", "가"], "info": ["", ""])");
  engine::SetAssetRoot(assets.path());
  // With progress at chapter 2 the damage in chapter 3 is out of reach and must not stop the
  // start.
  EXPECT_TRUE(Picross::CheckReachableContent(2).empty());
  std::vector<Picross::ContentProblem> refused = Picross::CheckReachableContent(3);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(
      refused[0].ToString(),
      "chapter_03.json: stage 3 (t_3_1_1_C_다): w/h: a small stage must be square with side 5, 10, 15 or 20, is 6 x 6");

  // A record that cannot be placed explains a missing reachable chapter.
  std::ofstream(assets.path() / "JsonFiles/Chapter/chapter_02.json") << "{ broken";
  // Text that does not parse has no index, so it cannot be tied to chapter 2. Both messages are
  // needed: one says which chapter is missing, the other why.
  std::string text = Picross::FormatContentProblems(Picross::CheckReachableContent(2));
  EXPECT_NE(text.find("chapter_02.json: not valid JSON"), std::string::npos) << text;
  EXPECT_NE(text.find("no record for chapter 2"), std::string::npos) << text;
}

TEST_F(ShippedContentCheck, MissingAtlasIsAProblem) {
  // SetUp has just emptied the cache, so without a loader there is no other source for the atlas.
  engine::Pictures::SetLoader(nullptr);
  engine::SetAssetRoot(fixture::AssetFolder());
  std::string text = Picross::FormatContentProblems(Picross::CheckReachableContent(1));
  EXPECT_NE(text.find("atlas.png: the atlas picture cannot be read"), std::string::npos) << text;
}

}  // namespace
