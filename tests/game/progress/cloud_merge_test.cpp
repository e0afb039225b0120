/*
 * Exercises the cloud progress text from writing and parsing to its merge into local progress. A
 * text has three fields joined by underscores: chapter, comma-separated clear list and content
 * version. The merge tests start a Game with a local chapter and list, pass a text to
 * ProcessCloudData, and then compare the stored preferences with the manager's own copy, since
 * both must change together or not at all. A refused text must leave progress and saved boards as
 * they were and log a warning.
 */
#include <gtest/gtest.h>

#include "game/progress/clear_list.h"
#include "game/progress/cloud_text.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

using engine::PlayerPrefs;
using fixture::Game;

// Solves the slots from 0 up to count - 1. The count must not exceed size, because the slots are
// written without a bounds check.
std::string ListWithOnes(int count, int size = 280) {
  std::vector<std::string> list = EmptyClearList(size);
  for (int slot = 0; slot < count; ++slot) list[slot] = "1";
  return JoinClearList(list);
}

TEST(CloudText, FormatAndRoundTrip) {
  std::vector<std::string> list = EmptyClearList(280);
  list[0] = list[2] = "1";
  std::string text = MakeCloudText(2, JoinClearList(list), kFirstContentVersion);
  EXPECT_EQ(text.substr(0, 10), "2_1,0,1,0,");
  EXPECT_EQ(text.substr(text.size() - 4), ",0_1");
  std::string why;
  auto cloud = ParseCloudText(text, 280, &why);
  ASSERT_TRUE(cloud) << why;
  EXPECT_EQ(cloud->chapter, 2);
  EXPECT_EQ(cloud->clearList, list);
  EXPECT_EQ(cloud->contentVersion, 1);
  // Entries past the clear list's length are not read; copies from before content versions say 0
  // there, which is the first version; anything but a number is refused.
  auto older = ParseCloudText("3_" + ListWithOnes(1) + ",1,7_0", 280, &why);
  ASSERT_TRUE(older) << why;
  EXPECT_EQ(older->contentVersion, 1);
  EXPECT_FALSE(ParseCloudText("3_" + ListWithOnes(1) + "_x", 280, &why));
  EXPECT_NE(why.find("content version"), std::string::npos) << why;
}

TEST(CloudMerge, Table) {
  struct Case {
    const char* what;
    int localChapter, localSolved;
    std::string cloud;
    int chapter, solved;  // stored afterwards
    bool savesKept;
  };
  // Both lists are filled from slot 0, so the longer run of ones contains the shorter: 12 local
  // and 13 in the cloud must give 13, while 12 and 4 stay at 12. The chapter is compared first, so
  // 20 solved in chapter 2 lose to 1 solved in chapter 3.
  const Case cases[] = {
      {"newer cloud chapter", 2, 5, "3_" + ListWithOnes(2) + "_0", 3, 2, false},
      {"same chapter, same count", 3, 12, "3_" + ListWithOnes(12) + "_0", 3, 12, true},
      {"same chapter, one more in the cloud", 3, 12, "3_" + ListWithOnes(13) + "_0", 3, 13, true},
      {"same chapter, fewer in the cloud", 3, 12, "3_" + ListWithOnes(4) + "_0", 3, 12, true},
      {"older cloud chapter with more solved", 3, 1, "2_" + ListWithOnes(20) + "_0", 3, 1, true},
      {"cloud has finished the game", 3, 1, "11_" + ListWithOnes(0) + "_0", 11, 0, false},
  };
  for (const Case& c : cases) {
    Game game(c.localChapter, ListWithOnes(c.localSolved));
    // A saved board belongs to a slot of the current chapter, so it may only survive when the
    // merge leaves the chapter number alone.
    PlayerPrefs::SetString("sSaveData_4", "board");
    game.gm->ProcessCloudData(c.cloud);
    EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), c.chapter) << c.what;
    EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), ListWithOnes(c.solved)) << c.what;
    EXPECT_EQ(JoinClearList(game.gm->clearInfoList), ListWithOnes(c.solved)) << c.what;
    EXPECT_EQ(PlayerPrefs::HasKey("sSaveData_4"), c.savesKept) << c.what;
    // Stored chapter 11 means that all ten are finished. The manager's own chapter stops at 10.
    EXPECT_EQ(game.gm->iChapter, std::min(c.chapter, 10)) << c.what;
  }
}

TEST(CloudMerge, MergedChapterIsRenumberedAndShown) {
  Game game(2, ListWithOnes(0));
  // Slots 0 and 1 arrive solved, which completes stage 2 but not stage 3 of the newly active
  // chapter.
  game.gm->ProcessCloudData("3_" + ListWithOnes(2) + "_0");
  EXPECT_EQ(game.picross->ActiveChapter(), &game.Chapter(3));
  EXPECT_EQ(game.picross->iTotalSplit, 3);
  EXPECT_TRUE(game.Stage(3, 2).completed);
  EXPECT_FALSE(game.Stage(3, 3).completed);
}

TEST(CloudMerge, DamagedTextsChangeNothing) {
  const std::string list = ListWithOnes(9);
  std::string foreign = list;
  // Entries are one character wide with a comma between them, so offset 4 is the entry of slot 2.
  foreign[4] = '2';
  // Each text breaks one rule and is otherwise well formed. In the last one, "1", the empty entry
  // and 278 more make 280, so the length is right and only the empty entry can cause the refusal.
  const std::pair<const char*, std::string> cases[] = {
      {"two fields", "3_" + list},
      {"four fields", "3_" + list + "_0_0"},
      {"chapter not a number", "x3_" + list + "_0"},
      {"chapter with a sign", "+3_" + list + "_0"},
      {"chapter with a space", " 3_" + list + "_0"},
      {"chapter 0", "0_" + list + "_0"},
      {"chapter 12", "12_" + list + "_0"},
      {"chapter overflowing", "99999999999_" + list + "_0"},
      {"short list", "3_" + ListWithOnes(9, 279) + "_0"},
      {"foreign token", "3_" + foreign + "_0"},
      {"empty list entry", "3_1,," + ListWithOnes(9, 278) + "_0"},
  };
  for (const auto& [what, text] : cases) {
    Game game(2, ListWithOnes(1));
    PlayerPrefs::SetString("sSaveData_0", "board");
    game.gm->ProcessCloudData(text);
    EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 2) << what;
    EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), ListWithOnes(1)) << what;
    EXPECT_EQ(PlayerPrefs::GetString("sSaveData_0"), "board") << what;
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning, "cloud progress ignored")) << what;
  }
  Game game(2, ListWithOnes(1));
  game.gm->ProcessCloudData(std::nullopt);
  game.gm->ProcessCloudData("");  // no cloud copy yet: not a damage
  EXPECT_FALSE(game.log.Contains(engine::LogLevel::Warning, "cloud"));
  EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), ListWithOnes(1));
}

}  // namespace
