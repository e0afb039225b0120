// The program against files put where the game's own should be: links and FIFOs in the data
// folder, a lock it cannot take, a store lost in an older game's repair, damaged assets, and
// scripts and scenes that are no script or scene. Nothing may hang, crash, write through a link
// or lose the stored progress; each is named in the log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "tests/reliability/run_game.h"
#include "tests/reliability/solve_script.h"
#include "tests/support/linked_assets.h"

namespace {
namespace fs = std::filesystem;
using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;

constexpr const char* kProgress =
    R"({"int": {"iGameNum": 3, "iChapter": 2, "iPopIntro": 1}, "string": {"sClearInfo": "1,1,0"}})";

// Every run here ends within 30 s or fails as hung.
reliability::Run RunBounded(const TempDir& dir, const std::string& script, const std::string& extra = "") {
  return reliability::RunGame(dir, script, extra, 30);
}

bool Logged(const reliability::Run& run, const std::string& text) { return run.log.find(text) != std::string::npos; }

std::string Mode(const fs::path& file) {
  struct stat info {};
  ::lstat(file.c_str(), &info);
  char text[8];
  std::snprintf(text, sizeof text, "%o", info.st_mode & 07777);
  return text;
}

// In a shared folder another user could aim the game's writes at a file of theirs with a link.
TEST(HostileFiles, LinksInTheDataFolderAreNeverWrittenThrough) {
  struct Case {
    const char* name;    // the game's file the link stands for
    const char* target;  // relative to the test's folder; "" for a target that must stay absent
    bool clear;          // the run clears stage 2 of chapter 1 (analytics are appended at a clear)
    const char* logged;
  } cases[] = {
      {"prefs.json", "victim", false, "prefs.json is a symbolic link"},
      {"prefs.json", "", false, "prefs.json is a symbolic link"},
      {"analytics.jsonl", "victim", true, "analytics: cannot append to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " -> " + (*c.target ? c.target : "nowhere"));
    TempDir dir;
    fs::create_directories(dir / "data");
    const fs::path target = *c.target ? dir / c.target : dir / "absent/made-by-the-game";
    if (*c.target) WriteText(target, "another user's file\n");
    fs::create_symlink(target, dir / "data" / c.name);
    reliability::Run run =
        RunBounded(dir, c.clear ? reliability::SolvingScript(1, 2) : "wait 5\n", c.clear ? "--play 1:2" : "");
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Logged(run, c.logged)) << run.log;
    EXPECT_TRUE(fs::is_symlink(dir / "data" / c.name));
    if (*c.target)
      EXPECT_EQ(ReadText(target), "another user's file\n");
    else
      EXPECT_FALSE(fs::exists(dir / "absent"));
  }
}

TEST(HostileFiles, ModesNeverWiden) {
  TempDir fresh, kept;
  ASSERT_EQ(RunBounded(fresh, "wait 5\n").status, 0);
  EXPECT_EQ(Mode(fresh / "data"), "700");
  EXPECT_EQ(Mode(fresh / "data/prefs.json"), "600");
  WriteText(kept / "data/prefs.json", kProgress);
  fs::permissions(kept / "data/prefs.json", fs::perms::owner_read | fs::perms::owner_write);
  reliability::Run run = RunBounded(kept, "wait 5\nkey right\nkey fill\nwait 1\n", "--play 2:1");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(ReadText(kept / "data/prefs.json"), kProgress) << "the board was saved";
  EXPECT_EQ(Mode(kept / "data/prefs.json"), "600");
}

// A lock that cannot be taken counts as held: two games on one folder lose each other's clears.
TEST(HostileFiles, ALockThatCannotBeTakenEndsTheStartWritingNothing) {
  TempDir dir;
  WriteText(dir / "data/prefs.json", kProgress);
  fs::create_symlink(dir / "elsewhere", dir / "data/lock");
  reliability::Run run = RunBounded(dir, "wait 5\n");
  EXPECT_EQ(run.status, 1) << run.log;
  EXPECT_TRUE(Logged(run, "cannot lock its data folder " + (dir / "data").string())) << run.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), kProgress);
  EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

// What a kill during an older game's repair left: no store, and the damaged file kept aside.
TEST(HostileFiles, AStoreLostInARepairComesBackFromItsCopy) {
  TempDir dir;
  WriteText(
      dir / "data/prefs.json.damaged-20260101-120000",
      R"({"int": {"iGameNum": 3, "iChapter": 2, "iPopIntro": 1, "iBroken": "x"}, "string": {"sClearInfo": "1,1,0"}})");
  reliability::Run run = RunBounded(dir, "wait 5\n");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Logged(run, "recovered 4 entries from the damaged copy")) << run.log;
  const std::string store = ReadText(dir / "data/prefs.json");
  EXPECT_NE(store.find(R"("iChapter": 2)"), std::string::npos) << store;
  EXPECT_NE(store.find("1,1,0"), std::string::npos) << store;
}

// A FIFO, a folder or a device as the script: refused at once with exit 2, never read forever.
TEST(HostileFiles, AScriptThatIsNoFileIsABadCommandLine) {
  TempDir dir;
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  for (const fs::path& script : {dir / "folder", dir / "fifo", fs::path("/dev/zero")}) {
    reliability::Run run = RunBounded(dir, "", "--script '" + script.string() + "'");
    EXPECT_EQ(run.status, 2) << script << "\n" << run.log;
    EXPECT_TRUE(Logged(run, script.string() + ": cannot read the script file")) << run.log;
  }
}

// Damaged assets: a copy of the shipped ones (links to them) with one file replaced.
class DamagedAssets : public ::testing::Test {
 protected:
  void SetUp() override { engine::test::LinkShippedAssets(dir / "assets"); }
  // Replaces the link of an asset with a file (or folder) of the test's own.
  fs::path Replace(const std::string& asset, const std::function<void(const fs::path&)>& make) {
    const fs::path file = dir / "assets" / asset;
    fs::remove(file);
    make(file);
    return file;
  }
  reliability::Run Run(const std::string& extra = "") {
    return RunBounded(dir, "wait 8\nquit\n", "--assets '" + (dir / "assets").string() + "' " + extra);
  }
  TempDir dir;
};

TEST_F(DamagedAssets, ATruncatedSceneStopsTheStartNamingIt) {
  const std::string main = ReadText(fs::path(RAVELUNE_SOURCE_DIR) / "assets/scenes/Main.json");
  const fs::path file = Replace("scenes/Main.json", [&](const fs::path& f) { WriteText(f, main.substr(0, 3000)); });
  WriteText(dir / "data/prefs.json", kProgress);
  reliability::Run run = Run();
  EXPECT_EQ(run.status, 1) << run.log;
  EXPECT_TRUE(Logged(run, "The game's scene file " + file.string() + " is damaged")) << run.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), kProgress);
}

TEST_F(DamagedAssets, AServiceFileThatIsAFolderLeavesTheDefaults) {
  const fs::path file = Replace("config/services.json", [](const fs::path& f) { fs::create_directory(f); });
  reliability::Run run = Run();
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Logged(run, file.string() + ": cannot read the service configuration")) << run.log;
}

// 30,000 x 30,000 pixels claimed by a few bytes: 3.6 GB decoded, refused from the header.
TEST_F(DamagedAssets, AHugePictureIsRefusedNamingIt) {
  const fs::path file = Replace("ui/title/bg_day.png", [](const fs::path& f) {
    std::string png =
        "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\x0dIHDR", 8) + std::string("\0\0\x75\x30\0\0\x75\x30", 8);
    WriteText(f, png + std::string(4096, '\0'));
  });
  reliability::Run run = Run();
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Logged(run, "Cannot load the picture " + file.string() + ": it is 30000 x 30000 pixels")) << run.log;
}

TEST(HostileFiles, AScene20000LevelsDeepIsRefused) {
  TempDir dir;
  std::string scene;
  for (int level = 0; level < 20000; ++level) scene += R"({"name": "A", "children": [)";
  for (int level = 0; level < 20000; ++level) scene += "]}";
  WriteText(dir / "deep.json", scene);
  reliability::Run run = RunBounded(dir, "wait 1\n", "--scene '" + (dir / "deep.json").string() + "'");
  EXPECT_EQ(run.status, 1) << run.log.substr(0, 2000);
  EXPECT_TRUE(Logged(run, "objects nested deeper than 100 levels")) << run.log.substr(0, 2000);
}

}  // namespace
