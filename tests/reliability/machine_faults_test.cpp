// The program against what the machine does to its data folder: another game already running
// on it, a read-only folder, a full disk, an unreadable store.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/data_folder_lock.h"
#include "tests/reliability/run_game.h"

namespace {
namespace fs = std::filesystem;
using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;
using reliability::RunGame;

TEST(MachineFaults, SecondGameOnOneFolderSaysSoAndWritesNothing) {
  TempDir dir;
  WriteText(dir / "data/prefs.json", R"({"int": {"iGameNum": 0, "iChapter": 2}, "string": {}})");
  engine::DataFolderLock::Outcome outcome;
  std::string error;
  auto first = engine::DataFolderLock::Acquire(dir / "data", outcome, error);  // the game already running
  ASSERT_TRUE(first) << error;
  reliability::Run run = RunGame(dir, "wait 5\n");
  EXPECT_EQ(run.status, 1) << run.log;
  EXPECT_NE(run.log.find("already running with the data folder " + (dir / "data").string()), std::string::npos)
      << run.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), R"({"int": {"iGameNum": 0, "iChapter": 2}, "string": {}})");
  first.reset();
  run = RunGame(dir, "wait 5\n");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_NE(ReadText(dir / "data/prefs.json").find("sClearInfo"), std::string::npos);
}

TEST(MachineFaults, PlayThatCannotOpenIsABadCommandLine) {
  for (const char* target : {"9:1", "1:99", "1:1:5"}) {
    TempDir dir;
    reliability::Run run = RunGame(dir, "wait 10\n", std::string("--play ") + target);
    EXPECT_EQ(run.status, 2) << target << "\n" << run.log;
    EXPECT_NE(run.log.find(std::string("--play ") + target), std::string::npos) << run.log;
  }
}

}  // namespace
