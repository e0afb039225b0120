// The real program from launch to the title screen and into the chapter map, headless.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/e2e/ravelune_run.h"

namespace {

using e2e::Outcome;
using e2e::Ravelune;
using e2e::Shot;
using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;

using e2e::Colours;

TEST(StartUpRun, FromLaunchToTheTitleAndIntoTheMap) {
  TempDir dir;
  // The logo ends at 3 s, the title shows 0.8 s after the main scene and is ready 3.5 s later.
  // Both start buttons sit on the same spot, so the tap works by day and by night. No shot is
  // taken before the title: a shot costs real time, which would hide a clock outrunning the load.
  Outcome run = Ravelune(dir,
                         "wait 8\n"
                         "shot title\n"
                         "tap 384 1012\n"
                         "wait 2.5\n"
                         "shot map\n");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("first frame shown"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  for (const char* name : {"title", "map"}) {
    engine::PicturePtr shot = Shot(dir, name);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 480);
    EXPECT_GT(Colours(*shot), 8u) << name << " looks blank";
  }
  // The title and the map differ: the tap left the title.
  EXPECT_NE(Shot(dir, "title")->GetPixel(240, 700).r, Shot(dir, "map")->GetPixel(240, 700).r);
  // The first start wrote the player's preferences into the given data folder.
  EXPECT_NE(ReadText(dir / "data/prefs.json").find("\"iGameNum\""), std::string::npos);
}

TEST(StartUpRun, SplashShowsTheLogo) {
  TempDir dir;
  Outcome run = Ravelune(dir, "wait 1.5\nshot splash\nquit\n");
  ASSERT_EQ(run.status, 0) << run.log;
  engine::PicturePtr shot = Shot(dir, "splash");
  ASSERT_TRUE(shot);
  EXPECT_GT(Colours(*shot), 8u);
}

// A damaged chapter record the player can reach stops the game before its first scene, naming
// the file and the field, and leaves the stored progress as it was; --check-content says the same.
TEST(StartUpRun, DamagedContentIsRefusedAndProgressKept) {
  TempDir dir;
  const std::filesystem::path assets = dir / "assets";
  std::filesystem::copy(std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path record = assets / "JsonFiles/Chapter/chapter01.json";
  nlohmann::json chapter = nlohmann::json::parse(ReadText(record));
  chapter["stages"][1]["w"] = 7;
  WriteText(record, chapter.dump());
  const std::string progress = R"({"int": {"iChapter": 1, "iGameNum": 4}, "string": {"sClearInfo": "1,1"}})";
  WriteText(dir / "data/prefs.json", progress);

  Outcome run = Ravelune(dir, "wait 1\n", "--assets '" + assets.string() + "'");
  EXPECT_EQ(run.status, 1) << run.log;
  EXPECT_NE(run.log.find("chapter01.json: stage 2"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("w/h"), std::string::npos) << run.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), progress);

  std::string check =
      std::string("'") + RAVELUNE_BINARY + "' --check-content --assets '" + assets.string() + "' 2>/dev/null";
  int raw = std::system(check.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
}

// --seed makes a run repeatable: the same hints land on the same cells, so the saved play states
// of two runs match.
TEST(StartUpRun, SeededRunsRepeat) {
  const std::string script =
      "wait 9\n"
      "tap Screen/UIResolution/PlayScreen/PlayBtns/BtnHint\n"
      "wait 1\n"
      "tap Screen/UIResolution/PlayScreen/PlayBtns/BtnHint\n"
      "wait 1\n";
  std::string saved[2];
  for (std::string& save : saved) {
    TempDir dir;
    Outcome run = Ravelune(dir, script, "--seed 42 --play 1:7");
    ASSERT_EQ(run.status, 0) << run.log;
    nlohmann::json prefs = nlohmann::json::parse(ReadText(dir / "data/prefs.json"));
    save = prefs["string"].value("sSaveData_6", "");
  }
  EXPECT_FALSE(saved[0].empty());
  EXPECT_EQ(saved[0], saved[1]);
}

}  // namespace
