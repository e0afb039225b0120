// The ravelune program run headless with scripts, as a player's scripted session would be.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/sdl/sdl_picture_loader.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;

const std::string kScenes = std::string(RAVELUNE_TEST_DIR) + "/fixtures/scenes";

// The status stays -1 when the shell did not end by a normal exit, so it cannot be mistaken for
// the codes the tests expect, 0, 1 and 2.
struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the program with the arguments (none holds a quote) and its output kept.
Outcome Ravelune(const TempDir& dir, const std::string& args) {
  // The single quotes keep paths with spaces whole. Both output files are truncated on each run,
  // so a second run in the same folder replaces the first one's text; the Outcome holds its own
  // strings and is not affected.
  std::string command = std::string("'") + RAVELUNE_BINARY + "' " + args + " >'" + (dir / "out.txt").string() +
                        "' 2>'" + (dir / "err.txt").string() + "'";
  int raw = std::system(command.c_str());
  Outcome run;
  // std::system returns a wait status, not the exit code; WEXITSTATUS means something only once
  // WIFEXITED has confirmed a normal exit.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadText(dir / "out.txt");
  run.err = ReadText(dir / "err.txt");
  return run;
}

// Writes the script to disk before returning the arguments that name it. Calls are nested inside
// Ravelune's argument list, so the file is there when the program starts. Saved data and shots go
// under the test's own folder.
std::string Scripted(const TempDir& dir, const std::string& scene, const std::string& script) {
  WriteText(dir / "run.txt", script);
  return "--headless --assets '" + kScenes + "' --scene '" + kScenes + "/" + scene + "' --data-dir '" +
         (dir / "data").string() + "' --script '" + (dir / "run.txt").string() + "' --screenshot-dir '" +
         (dir / "shots").string() + "'";
}

// The third tap aims at BtnA's centre: x (100 + 350) / 2 = 225 and y (598 + 748) / 2 = 673. The
// second, at x 385 on the same height, is 35 to the right of BtnA's edge and must log no click.
TEST(Ravelune, TapsReachTheButtonUnderThemByPathAndByPoint) {
  TempDir dir;
  // BtnA spans x 100..350, y 500..650 (y up); from the top-left that is y 598..748.
  Outcome run = Ravelune(dir, Scripted(dir, "buttons.json",
                                       "tap Screen/Buttons/BtnB\n"
                                       "wait 0.2\n"
                                       "tap 385 673   # between the buttons\n"
                                       "tap 225 673\n"
                                       "shot after\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  // Both results are offsets into the same log, so comparing them gives the order of the clicks.
  // Searching on from a + 1 skips BtnA's own entry and would find a further click of whatever
  // object.
  size_t b = run.err.find("click Screen/Buttons/BtnB"), a = run.err.find("click Screen/Buttons/BtnA");
  ASSERT_NE(b, std::string::npos) << run.err;
  ASSERT_NE(a, std::string::npos) << run.err;
  EXPECT_LT(b, a);
  EXPECT_EQ(run.err.find("click", a + 1), std::string::npos) << "the gap between them clicks nothing: " << run.err;
  std::string error;
  auto shot = engine::SdlPictureLoader().Load(dir / "shots" / "after.png", &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->width(), 480);
  EXPECT_EQ(shot->height(), 780);
}

TEST(Ravelune, ABadScriptStopsAtItsLineBeforeAnythingRuns) {
  TempDir dir;
  Outcome run =
      Ravelune(dir, Scripted(dir, "buttons.json", "wait 1\n# fine so far\ntap Screen/Buttons/BtnA\npress 1\n"));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("run.txt:4: press takes 2 numbers"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("click"), std::string::npos) << "nothing ran: " << run.err;
}

TEST(Ravelune, AScriptThatFailsWhileRunningNamesItsLine) {
  TempDir dir;
  Outcome run = Ravelune(dir, Scripted(dir, "buttons.json", "wait 0.1\ntap Screen/Buttons/Nothing\nshot never\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("run.txt:2: no object at Screen/Buttons/Nothing"), std::string::npos) << run.err;
  // The shot follows the failing tap, so a missing file shows that the run stopped there and did
  // not go on to the next command.
  EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "never.png"));
}

TEST(Ravelune, CheckContentRefusesAPictureThatDoesNotDecode) {
  TempDir dir;
  const std::filesystem::path assets = dir / "assets";
  // The test damages a file, so it works on a copy and leaves the source tree's assets alone.
  std::filesystem::copy(std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  // The untouched copy has to pass first; only then can the status 1 below be put down to the
  // shortened picture.
  Outcome sound = Ravelune(dir, "--check-content --assets '" + assets.string() + "'");
  EXPECT_EQ(sound.status, 0) << sound.err;
  const std::filesystem::path picture = assets / "ui/play/heart.png";
  ASSERT_TRUE(std::filesystem::exists(picture));
  std::filesystem::resize_file(picture, 40);  // cut off after its header
  Outcome damaged = Ravelune(dir, "--check-content --assets '" + assets.string() + "'");
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find(picture.string() + ": cannot be decoded"), std::string::npos) << damaged.err;
}

TEST(Ravelune, CheckContentRefusesAClearListTooShortForTheChapters) {
  TempDir dir;
  const std::filesystem::path assets = dir / "assets";
  std::filesystem::copy(std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path main = assets / "scenes/Main.json";
  std::string scene = ReadText(main);
  const std::string component = R"({"type": "GameManager", )";
  // The setting is spliced in as text right after the component's type, so this exact spelling and
  // spacing must occur in the scene. Without the check, a find that fails would hand npos to
  // replace, which throws std::out_of_range.
  ASSERT_NE(scene.find(component), std::string::npos);
  scene.replace(scene.find(component), component.size(), component + R"("iMaxSplit": 2, )");
  WriteText(main, scene);
  Outcome run = Ravelune(dir, "--check-content --assets '" + assets.string() + "'");
  EXPECT_EQ(run.status, 1);
  // The message is matched only up to "from ", so the allowed range itself is not pinned here.
  EXPECT_NE(run.err.find("Main.json: GameManager.iMaxSplit is 2; it must be from "), std::string::npos) << run.err;
}

// Help goes to standard output with status 0. An unusable flag value gives 2, while flags that
// parse but name a scene that is not there give 1.
TEST(Ravelune, HelpAndBadFlags) {
  TempDir dir;
  Outcome help = Ravelune(dir, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--screenshot-dir"), std::string::npos);
  Outcome bad = Ravelune(dir, "--lang fr");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--lang must be en or ko"), std::string::npos) << bad.err;
  Outcome broken = Ravelune(dir, "--headless --scene '" + (dir / "missing.json").string() + "'");
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("missing.json"), std::string::npos) << broken.err;
}

// A --play that names no puzzle is refused before the window opens, even when the script would end
// before the logo does; nothing is written into the data folder.
TEST(Ravelune, APlayThatNamesNoPuzzleIsRefusedAtOnce) {
  struct Case {
    const char* target;
    const char* says;
  };
  const Case cases[] = {
      {"1:99", "chapter 1 has no stage 99"},
      {"11:1", "there is no chapter 11"},
      {"1:1:2", "stage 1 is a single puzzle"},
  };
  for (const Case& c : cases) {
    // Each case gets a new folder, so a prefs.json found at the end can only come from that case's
    // run.
    TempDir dir;
    WriteText(dir / "run.txt", "wait 1\n");
    Outcome run = Ravelune(dir, std::string("--headless --play ") + c.target + " --data-dir '" + (dir / "data").string() +
                                    "' --script '" + (dir / "run.txt").string() + "'");
    EXPECT_EQ(run.status, 2) << c.target << "\n" << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.json")) << c.target;
  }
}

// The saved play state of the puzzle the run left (the board saves after every action).
std::string SavedBoard(const TempDir& dir) {
  // With exceptions turned off, malformed text gives a discarded value. That is not an object, so
  // the next line returns an empty string instead of the test ending in a throw.
  nlohmann::json prefs = nlohmann::json::parse(ReadText(dir / "data" / "prefs.json"), nullptr, false);
  if (!prefs.is_object() || !prefs.contains("string")) return "";
  for (auto& [key, value] : prefs["string"].items())
    if (key.starts_with("sSaveData_")) return value.get<std::string>();
  return "";
}

// A 5 x 5 puzzle of the first chapter in normal mode, without automatic crossing; its cell
// (row, column) has its centre at design point (282 + 96 column, 458 + 96 row).
std::string OnBoard(const TempDir& dir, const std::string& script) {
  // The preferences must be on disk before the program starts. Their "string" section begins
  // empty, so a saved board found afterwards was written by the run itself.
  WriteText(dir / "data" / "prefs.json", R"({"int": {"iGameNum": 1, "iChapter": 1, "iCheckError": 0, "iAutoX": 0,
      "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 1, "iPopHow2": 1, "iPopHow3": 1}, "string": {}})");
  // The wait gives the program time to reach the board before the caller's first gesture.
  WriteText(dir / "run.txt", "wait 6\n" + script);
  return "--headless --play 1:3 --data-dir '" + (dir / "data").string() + "' --cloud-dir '" + (dir / "cloud").string() +
         "' --script '" + (dir / "run.txt").string() + "' --screenshot-dir '" + (dir / "shots").string() + "'";
}

TEST(Ravelune, ARightDragCrossesARunAndOneUndoRemovesIt) {
  TempDir dir;
  // The drag runs along row 0 (y 458) from x 282 to 474, which is (474 - 282) / 96 = 2 columns on:
  // it covers columns 0, 1 and 2, hence three crosses.
  Outcome run = Ravelune(dir, OnBoard(dir, "drag 282 458 474 458 0.3 right\nshot crossed\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  std::string crossed = SavedBoard(dir);
  int crosses = 0;
  // The search moves on by one character, not three, because neighbouring matches may share a
  // comma: ",2,2,2," counts as three.
  for (size_t at = crossed.find(",2,"); at != std::string::npos; at = crossed.find(",2,", at + 1)) ++crosses;
  EXPECT_EQ(crosses, 3) << crossed;

  // A second folder gives the second run an untouched board. There a single undo has to clear all
  // three crosses, so the whole drag counts as one step.
  TempDir again;
  run = Ravelune(again, OnBoard(again, "drag 282 458 474 458 0.3 right\nkey undo\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SavedBoard(again).find(",2,"), std::string::npos) << SavedBoard(again);
}

TEST(Ravelune, UndoByKeyEmptiesAFillAndRedoBringsItBack) {
  TempDir dir;
  // The tap lands on row (650 - 458) / 96 = 2, column 0.
  Outcome run = Ravelune(dir, OnBoard(dir, "tap 282 650\nkey undo\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SavedBoard(dir).find("2,1,"), std::string::npos) << SavedBoard(dir);
  TempDir redo;
  run = Ravelune(redo, OnBoard(redo, "tap 282 650\nkey undo\nkey redo\n"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(SavedBoard(redo).find("2,1,"), std::string::npos) << SavedBoard(redo);
}

}  // namespace
