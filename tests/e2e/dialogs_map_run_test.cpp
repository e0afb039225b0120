// The settings and the reset of all puzzles over the chapter map, in the real program, headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/ravelune_run.h"
#include "tests/support/linked_assets.h"

namespace {

using e2e::Prefs;
using e2e::Ravelune;
using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;

const std::string kSet = "Popup/UIResolution/PopupSet/Content/";
// From the title to the chapter map, then its settings button.
const std::string kToMapSettings =
    "wait 8\ntap 384 1012\nwait 3\ntap Screen/UIResolution/MainScreen/Content/Ui1/BtnSetting\nwait 1\n";

std::string Solved(int count) {
  std::string list;
  for (int slot = 0; slot < 280; ++slot) list += std::string(slot ? "," : "") + (slot < count ? "1" : "0");
  return list;
}

// A returning player in chapter 3 with five puzzles solved, past the first-run stories and help.
void SeedProgress(const TempDir& dir) {
  nlohmann::json prefs = {{"int",
                           {{"iGameNum", 3},
                            {"iChapter", 3},
                            {"iAutoX", 1},
                            {"iCheckError", 1},
                            {"iBColor", 0},
                            {"iBgm", 1},
                            {"iSound", 1},
                            {"iPopIntro", 1},
                            {"iPopHowMain", 1},
                            {"iPopHow1", 0},
                            {"iPopHow2", 0},
                            {"iPopHow3", 0}}},
                          {"string", {{"sClearInfo", Solved(5)}, {"sSaveData_2", "3_3_1_"}}}};
  WriteText(dir / "data/prefs.json", prefs.dump());
}

TEST(DialogsMapRun, OnTheMapTheLifeModeFlipsAtOnceAndStays) {
  TempDir dir;
  SeedProgress(dir);
  e2e::Outcome run =
      Ravelune(dir, kToMapSettings + "tap " + kSet + "Lifemode/BtnToggle\nwait 0.5\nshot map_settings\n" + "tap " +
                        kSet + "Colors/list/Btn6\nwait 0.5\ntap " + kSet + "BtnExit\nwait 1\nquit\n");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(Prefs(dir)["int"]["iCheckError"], 0);
  EXPECT_EQ(Prefs(dir)["int"]["iBColor"], 5);
  run = Ravelune(dir, "wait 6\nquit\n");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(Prefs(dir)["int"]["iCheckError"], 0);
  EXPECT_EQ(Prefs(dir)["int"]["iBColor"], 5);
}

// The reset's upload cannot land (the cloud folder is unusable, so the sign-in fails); the next
// start finds the older cloud copy of chapter 3 and keeps the reset.
TEST(DialogsMapRun, AResetIsNotUndoneByAStaleCloudCopy) {
  for (bool cloudReachable : {true, false}) {
    TempDir dir;
    SeedProgress(dir);
    std::filesystem::create_directories(dir / "cloud");
    WriteText(dir / "cloud/save_data", "3_" + Solved(5) + "_0");
    WriteText(dir / "blocked", "not a folder");
    const std::string cloud = cloudReachable ? "" : "--cloud-dir '" + (dir / "blocked").string() + "'";
    e2e::Outcome run =
        Ravelune(dir,
                 kToMapSettings + "tap " + kSet + "Resetall\nwait 0.8\nshot reset_question\n" +
                     "tap Popup/UIResolution/PopupResetAll/Content/BtnYes\nwait 1.2\nshot reset_dots\n" +
                     "wait 2.2\nshot reset_done\n" + "tap Popup/UIResolution/PopupResetAllEnd/Content/BtnYes\nwait 1\n",
                 cloud);
    ASSERT_EQ(run.status, 0) << run.log;
    nlohmann::json prefs = Prefs(dir);
    EXPECT_EQ(prefs["int"]["iChapter"], 1) << cloudReachable;
    EXPECT_FALSE(prefs["string"].contains("sSaveData_2")) << cloudReachable;

    if (cloudReachable) {
      EXPECT_TRUE(ReadText(dir / "cloud/save_data").starts_with("1_")) << "the reset reached the cloud";
    }
    run = Ravelune(dir, "wait 8\nquit\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("older than the reset") != std::string::npos, !cloudReachable) << run.log;
    prefs = Prefs(dir);
    EXPECT_EQ(prefs["int"]["iChapter"], 1) << cloudReachable;
    EXPECT_EQ(prefs["string"]["sClearInfo"], Solved(0)) << cloudReachable;
  }
}

// A test or a measurement runs headless: the store link must not start the desktop's browser.
// The shipped assets (linked), with a store page for the desktop so the exit dialog has REVIEW.
TEST(DialogsMapRun, AHeadlessRunNeverStartsTheBrowser) {
  TempDir dir;
  SeedProgress(dir);
  const std::filesystem::path assets = dir / "assets";
  engine::test::LinkShippedAssets(assets);
  nlohmann::json services = nlohmann::json::parse(ReadText(assets / "config/services.json"), nullptr, true, true);
  services["review"]["storePages"]["desktop"] = "https://example.org/ravelune";
  std::filesystem::remove(assets / "config/services.json");
  WriteText(assets / "config/services.json", services.dump());
  e2e::Outcome run = Ravelune(dir,
                              "wait 8\ntap 384 1012\nwait 3\nkey back\nwait 1.5\n"
                              "tap Popup/UIResolution/PopupExit/Content/BtnReview\nwait 1\nquit\n",
                              "--assets '" + assets.string() + "'");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("headless run: the address is not opened in a browser"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("xdg-open"), std::string::npos) << run.log;
}

}  // namespace
