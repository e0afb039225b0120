// Ending the game right after the solving touch, while the board still waits to show the clear,
// must not lose the clear or its cloud copy.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/reliability/run_game.h"
#include "tests/reliability/solve_script.h"

namespace {
using engine::test::ReadText;
using engine::test::TempDir;

TEST(QuitAfterClear, TheClearAndItsCloudCopyAreKept) {
  TempDir dir;
  std::string script = "wait 6\n";
  for (const std::string& key : reliability::SolvingKeys(1, 2)) script += key + "\n";
  script += "quit\n";  // the same frame as the solving touch's release
  reliability::Run run = reliability::RunGame(dir, script, "--play 1:2");
  ASSERT_EQ(run.status, 0) << run.log;
  nlohmann::json prefs = nlohmann::json::parse(ReadText(dir / "data/prefs.json"));
  const std::string list = prefs["string"]["sClearInfo"];
  EXPECT_EQ(list.substr(0, 4), "0,1,") << "stage 2 is clear slot 1";
  EXPECT_FALSE(prefs["string"].contains("sSaveData_1"));
  EXPECT_EQ(ReadText(dir / "cloud/save_data"),
            "1_" + list + "_" + std::to_string(prefs["int"]["iContentVersion"].get<int>()));
}

}  // namespace
