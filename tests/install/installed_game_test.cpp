// The game installed into a prefix of its own, moved elsewhere and started from an unrelated
// folder: it reads its installed content, keeps the player's progress in the player's data
// folder and writes nothing under the prefix.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/reliability/solve_script.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;

int Shell(const std::string& command) {
  int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Every file and folder below `root` with its size and time of change.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Listing(const fs::path& root) {
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
  return files;
}

TEST(InstalledGame, AMovedInstallSolvesAPuzzleFromAnywhereAndWritesOnlyThePlayersFolder) {
  TempDir dir;
  ASSERT_EQ(Shell("'" RAVELUNE_CMAKE "' --install '" RAVELUNE_BUILD_DIR "' --prefix '" + (dir / "first").string() +
                  "' >'" + (dir / "install.txt").string() + "' 2>&1"),
            0)
      << ReadText(dir / "install.txt");
  fs::create_directories(dir / "moved");
  fs::rename(dir / "first", dir / "moved/usr");
  const fs::path prefix = dir / "moved/usr", game = prefix / "bin/ravelune";
  const auto installed = Listing(prefix);

  ASSERT_EQ(Shell("'" + game.string() + "' --version >'" + (dir / "version.txt").string() + "'"), 0);
  EXPECT_EQ(ReadText(dir / "version.txt"), "ravelune " RAVELUNE_VERSION "\n");

  WriteText(dir / "elsewhere/run.txt", reliability::SolvingScript(1, 2, "wait 4\nshot clear\n"));
  // The player's own folders: no --data-dir, so the game picks $HOME/.local/share/ravelune.
  const std::string command = "cd '" + (dir / "elsewhere").string() + "' && env -u XDG_DATA_HOME HOME='" +
                              (dir / "home").string() + "' '" + game.string() +
                              "' --headless --script run.txt --play 1:2 2>log.txt";
  ASSERT_EQ(Shell(command), 0) << ReadText(dir / "elsewhere/log.txt");
  const std::string log = ReadText(dir / "elsewhere/log.txt");
  EXPECT_NE(log.find("content: " + (prefix / "share/ravelune").string() + "\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("error:"), std::string::npos) << log;
  EXPECT_TRUE(fs::is_regular_file(dir / "elsewhere/clear.png")) << "shots land in the current folder";

  nlohmann::json prefs = nlohmann::json::parse(ReadText(dir / "home/.local/share/ravelune/prefs.json"));
  const std::string clears = prefs["string"]["sClearInfo"];
  EXPECT_EQ(std::count(clears.begin(), clears.end(), '1'), 1) << clears;
  EXPECT_TRUE(installed == Listing(prefix)) << "nothing under the prefix was written";
}

}  // namespace
