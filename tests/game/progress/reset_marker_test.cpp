// A reset of all puzzles whose upload did not land is not undone by the older cloud copy.
#include "game/progress/reset_marker.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/progress/clear_list.h"
#include "game/progress/cloud_text.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

using engine::PlayerPrefs;
using fixture::Game;
using Step = services::FolderPlayGames::Step;

std::string ThreeSolved() {
  std::vector<std::string> list = EmptyClearList(280);
  list[0] = list[1] = list[2] = "1";
  return JoinClearList(list);
}

TEST(ResetAll, TheCloudsAnswerAndTheMarker) {
  struct Case {
    const char* what;
    bool signedIn;
    std::optional<Step> failing;
    std::optional<bool> answer;  // what the reset hears back, if anything
    bool markerKept;
  };
  const Case cases[] = {
      {"uploaded", true, std::nullopt, true, false},
      {"commit failed", true, Step::Commit, false, true},
      {"not signed in", false, std::nullopt, false, true},
      {"saved game cannot be opened", true, Step::Open, std::nullopt, true},
  };
  for (const Case& c : cases) {
    Game game(4, ThreeSolved());
    if (c.signedIn) {
      GPGSMgr::Instance().Authenticate();
      game.Frames(3);
      ASSERT_TRUE(GPGSMgr::Instance().Authenticated()) << c.what;
    }
    if (c.failing) game.cloud->SetFailure(*c.failing, true);
    std::optional<bool> answer;
    game.gm->ResetAllPuzzle([&](bool uploaded) { answer = uploaded; });
    game.Frames(5);
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(ResetMarker::IsSet(), c.markerKept) << c.what;
    EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 1) << c.what;
  }
}

// The cloud still holds chapter 4 from before the reset; the reset's upload failed. The next
// start keeps the reset, and the next upload that lands puts the cloud right again.
TEST(ResetAll, AStaleCloudCopyIsRefusedUntilAnUploadLands) {
  Game game(4, ThreeSolved());
  GPGSMgr::Instance().Authenticate();
  game.Frames(3);
  const std::string stale = MakeCloudText(4, ThreeSolved(), kFirstContentVersion);
  game.cloud->SetFailure(Step::Commit, true);
  game.gm->ResetAllPuzzle();
  game.Frames(5);

  game.gm->ProcessCloudData(stale);
  EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), JoinClearList(EmptyClearList(280)));
  EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning, "older than the reset"));

  game.cloud->SetFailure(Step::Commit, false);
  game.gm->clearInfoList[0] = "1";
  game.gm->SaveClearData(false);
  game.Frames(5);
  EXPECT_FALSE(ResetMarker::IsSet());
  // From now on the cloud merges as before.
  game.gm->ProcessCloudData(stale);
  EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 4);
}

}  // namespace
