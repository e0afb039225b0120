// The tutorial, the settings and their dialogs in the real program, headless, from a fresh data
// folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/ravelune_run.h"

namespace {

using e2e::Prefs;
using e2e::Ravelune;
using engine::test::TempDir;

// Matches on the key prefix, so a saved state of whichever slot counts. The caller's prefs must
// hold a "string" object, because looking up a missing key in a const json is undefined.
bool HasPlayState(const nlohmann::json& prefs) {
  for (auto& [key, value] : prefs["string"].items())
    if (key.starts_with("sSaveData_")) return true;
  return false;
}

// Ends in the middle of a name: the page number and "/BtnNext" are appended, as in Page0/BtnNext.
const std::string kTutorialNext = "Popup/UIResolution/PopupHowtoGame/Container/Page";
const std::string kSet = "Popup/UIResolution/PopupSet/Content/";

// A cell of the 5 x 5 board: the board's top-left corner sits at (234, 410), cells are 96 wide.
std::string Cell(int row, int column) {
  // Aims at the cell's centre, half a cell (48) in from the corner: 234 + 48 = 282 and 410 + 48 =
  // 458. The column gives x and comes first, so Cell(4, 1) is "378 842".
  return std::to_string(282 + 96 * column) + " " + std::to_string(458 + 96 * row);
}
// Drag(0, 2, 4, 2) gives "drag 474 458 474 842 0.4", a stroke down the whole middle column.
std::string Drag(int r0, int c0, int r1, int c1) { return "drag " + Cell(r0, c0) + " " + Cell(r1, c1) + " 0.4\n"; }

TEST(DialogsRun, TheTutorialPlayedThroughToTheClear) {
  TempDir dir;
  std::string script = "wait 6\n";
  // Only pages 0, 1, 3 and 9 get a tap on their button; between those the script draws on the
  // board, so the order of the steps must follow the tutorial's.
  for (int page : {0, 1}) script += "tap " + kTutorialNext + std::to_string(page) + "/BtnNext\nwait 0.3\n";
  script += Drag(0, 2, 4, 2) + "wait 0.3\n";
  script += "tap " + kTutorialNext + "3/BtnNext\nwait 0.3\n";
  script += Drag(0, 1, 2, 1) + "tap " + Cell(4, 1) + "\nwait 0.3\n";
  script += Drag(0, 3, 3, 3) + "wait 0.3\n";
  for (auto [r, c] : {std::pair{3, 4}, {2, 4}, {1, 0}}) script += "tap " + Cell(r, c) + "\nwait 0.3\n";
  script += "shot solved\ntap " + kTutorialNext + "9/BtnNext\nwait 6\nshot after\n";
  e2e::Outcome run = Ravelune(dir, script, "--play 1:1");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.log.find("error:"), std::string::npos) << run.log;
  nlohmann::json prefs = Prefs(dir);
  EXPECT_TRUE(prefs["string"]["sClearInfo"].get<std::string>().starts_with("1,")) << "the tutorial puzzle is solved";
  EXPECT_FALSE(HasPlayState(prefs)) << "the tutorial saves no play state";
}

// Every setting changed over the board (the life mode through its question) is stored, and a
// second run starts with them.
TEST(DialogsRun, SettingsChangedOnTheBoardAreBackAfterARestart) {
  TempDir dir;
  // A move comes first, so that the check for no play state at the end of this run has something
  // to disprove.
  std::string script = "wait 6\ntap " + Cell(0, 0) + "\nwait 0.3\n";
  script += "tap Screen/UIResolution/PlayScreen/TopMenu/BtnOption\nwait 1\n";
  // Each toggle is tapped once, so the zeros expected below rely on a fresh data folder starting
  // these settings at 1.
  for (const char* toggle : {"Music", "Sound", "Autofill"}) script += "tap " + kSet + toggle + "/BtnToggle\nwait 0.4\n";
  script += "tap " + kSet + "Colors/list/Btn3\nwait 0.4\n";
  script += "tap " + kSet + "Lifemode/BtnToggle\nwait 0.8\n";
  script += "tap Popup/UIResolution/PopupMode/Content/BtnYes\nwait 1.2\n";
  script += "shot settings_changed\ntap " + kSet + "BtnExit\nwait 1\nshot board_after\nquit\n";
  e2e::Outcome run = Ravelune(dir, script, "--play 1:2");
  ASSERT_EQ(run.status, 0) << run.log;
  nlohmann::json prefs = Prefs(dir);
  for (const char* key : {"iBgm", "iSound", "iAutoX", "iCheckError"}) EXPECT_EQ(prefs["int"][key], 0) << key;
  // The stored colour counts from 0, so Btn3 is 2.
  EXPECT_EQ(prefs["int"]["iBColor"], 2);
  EXPECT_FALSE(HasPlayState(prefs)) << "the mode change restarted the puzzle";

  // Runs on the same folder and only opens the settings, so the values read afterwards can only
  // come from the first run.
  run =
      Ravelune(dir, "wait 6\ntap Screen/UIResolution/PlayScreen/TopMenu/BtnOption\nwait 1\nshot settings_again\nquit\n",
               "--play 1:2");
  ASSERT_EQ(run.status, 0) << run.log;
  prefs = Prefs(dir);
  for (const char* key : {"iBgm", "iSound", "iAutoX", "iCheckError"}) EXPECT_EQ(prefs["int"][key], 0) << key;
  EXPECT_EQ(prefs["int"]["iBColor"], 2);
}

}  // namespace
