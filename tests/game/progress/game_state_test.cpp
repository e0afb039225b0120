/*
 * Checks the game's stored state over its life: what start-up writes or repairs, what recording a
 * clear or a reset changes, and what reaches the cloud file and the analytics log. Start-up runs
 * when a GameManager component is added to an active object, so the tests fill PlayerPrefs first
 * and create the manager afterwards. Two chapter numbers are checked apart: iChapter in the
 * preferences is progress and runs from 1 to 11, while the manager's iChapter stops at 10.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/platform/system.h"
#include "game/catalogue/catalogue_loader.h"
#include "game/progress/clear_list.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

using engine::PlayerPrefs;
using fixture::Game;

// Starting values of a first run, kept as strings so that key and value share one array type;
// std::stoi converts them. iOneHand is left out because a first run does not write it and a reset
// leaves it alone.
const char* const kFirstRunInts[][2] = {
    {"iChapter", "1"},    {"iAutoX", "1"},   {"iCheckError", "1"}, {"iBColor", "0"},
    {"iBgm", "1"},        {"iSound", "1"},   {"iGameNum", "0"},    {"iPopIntro", "0"},
    {"iPopHowMain", "0"}, {"iPopHow1", "1"}, {"iPopHow2", "1"},    {"iPopHow3", "1"},
    {"iPopLife", "1"},
};

std::string Zeros(int count) { return JoinClearList(EmptyClearList(count)); }

std::string ListWithOnes(std::initializer_list<int> solved) {
  std::vector<std::string> list = EmptyClearList(280);
  for (int slot : solved) list[slot] = "1";
  return JoinClearList(list);
}

TEST(GameStateStartUp, FirstRunWritesEveryKeyOnceAndTheSecondStartNothing) {
  engine::LogCapture log;
  fixture::TempDir temp;
  const auto prefs = temp.path() / "prefs.json";
  {
    // The block ends the first world before the file is read and opened again, so the second start
    // gets a new manager.
    PlayerPrefs::Open(prefs);
    engine::World world;
    GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (auto& [key, value] : kFirstRunInts) {
      EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
      EXPECT_EQ(PlayerPrefs::GetInt(key), std::stoi(value)) << key;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("iOneHand"));
    EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), Zeros(280));
    EXPECT_EQ(gm->clearInfoList.size(), 280u);
    EXPECT_EQ(gm->iChapter, 1);
    EXPECT_EQ(gm->v2PuzzleSize, (Vector2Int{10, 10}));
    ASSERT_EQ(gm->blockColors.size(), 6u);
    EXPECT_EQ(engine::ToColor32(gm->blockColors[1]), (engine::Color32{221, 97, 149, 255}));
    EXPECT_EQ(engine::ToColor32(gm->blockColors[5]), (engine::Color32{98, 127, 195, 255}));
    // Both values now differ from the starting 1, so a second start that wrote its defaults again
    // would show.
    PlayerPrefs::SetInt("iAutoX", 0);
    PlayerPrefs::SetInt("iChapter", 11);
  }
  const std::string stored = fixture::ReadText(prefs);
  PlayerPrefs::Open(prefs);
  engine::World world;
  GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // Compares the whole file, so a key added or rewritten with another value by the second start
  // also fails.
  EXPECT_EQ(fixture::ReadText(prefs), stored);
  EXPECT_EQ(PlayerPrefs::GetInt("iAutoX"), 0);
  EXPECT_EQ(gm->iChapter, 10);  // progress chapter 11: everything solved
  EXPECT_TRUE(log.lines().empty());
}

TEST(GameStateStartUp, SecondGameManagerDestroysItself) {
  Game game;
  engine::GameObject* second = engine::GameObject::Create("Another");
  second->AddComponent<GameManager>();
  // The surplus object is looked up after frames have run, which gives its destruction time to
  // take effect.
  game.Frames();
  EXPECT_EQ(game.world.FindRoot("Another"), nullptr);
  EXPECT_EQ(GameManager::Instance(), game.gm);
}

TEST(GameStateStartUp, ClearListSizeComesFromTheSceneAndTheObjectOutlivesTheScene) {
  engine::LogCapture log;
  fixture::TempDir assets;
  std::filesystem::create_directories(assets.path() / "scenes");
  // The field must be in place before start-up writes the list: 40 zeros are expected below, where
  // the other tests see the default 280.
  std::ofstream(assets.path() / "scenes/Main.json")
      << R"({"name": "GameManager", "components": [{"type": "GameManager", "iMaxSplit": 40}]})";
  std::ofstream(assets.path() / "scenes/Next.json") << R"({"name": "Other"})";
  engine::SetAssetRoot(assets.path());
  PlayerPrefs::Open({});
  engine::World world;
  ASSERT_TRUE(world.scenes().LoadScene("Main"));
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->iMaxSplit, 40);
  EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), Zeros(40));
  // Loading another scene must leave both the object and the instance pointer as they were.
  ASSERT_TRUE(world.scenes().LoadScene("Next"));
  EXPECT_NE(world.FindRoot("GameManager"), nullptr);
  EXPECT_EQ(GameManager::Instance(), gm);
}

TEST(GameStateStartUp, DamagedClearListIsRepairedKeepingReadableEntries) {
  struct Case {
    const char* what;
    std::string stored;
    std::vector<int> solved;  // slots that must read "1" afterwards
  };
  // This makes 282 entries, so the repair has to cut the last two and keep slot 3.
  std::string tooLong = ListWithOnes({3}) + ",1,1";
  std::string wrongToken = ListWithOnes({0, 2});
  wrongToken[2] = '7';  // slot 1
  // Slots keep their positions during repair, and an unreadable entry becomes "0" without shifting
  // the rest. In " 1,1 ,1" the spaces spoil slots 0 and 1, so only slot 2 stays solved.
  const Case cases[] = {
      {"short list", "1,0,1", {0, 2}}, {"long list", tooLong, {3}}, {"foreign token", wrongToken, {0, 2}},
      {"spaces", " 1,1 ,1", {2}},      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    Game game(2, c.stored);
    ASSERT_EQ(game.gm->clearInfoList.size(), 280u) << c.what;
    for (int slot = 0; slot < 280; ++slot) {
      bool one = std::find(c.solved.begin(), c.solved.end(), slot) != c.solved.end();
      ASSERT_EQ(game.gm->clearInfoList[slot], one ? "1" : "0") << c.what << " slot " << slot;
    }
    EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), JoinClearList(game.gm->clearInfoList)) << c.what;
    EXPECT_TRUE(game.log.Contains(engine::LogLevel::Warning, "sClearInfo")) << c.what;
  }
  // A well-formed list must pass without the warning, or the check above would prove nothing.
  Game sound(2, ListWithOnes({1}));
  EXPECT_FALSE(sound.log.Contains(engine::LogLevel::Warning, "sClearInfo"));
}

TEST(GameStateStartUp, ProgressChapterOutsideItsRangeIsRepaired) {
  // Values outside 1 to 11 move to the nearer end: -4 gives 1 and 12 gives 11. A warning is
  // expected exactly when the value changed.
  const int cases[][2] = {{0, 1}, {-4, 1}, {12, 11}, {3, 3}};
  for (auto [stored, expected] : cases) {
    engine::LogCapture log;
    PlayerPrefs::Open({});
    PlayerPrefs::SetInt("iGameNum", 0);
    PlayerPrefs::SetString("sClearInfo", Zeros(280));
    PlayerPrefs::SetInt("iChapter", stored);
    engine::World world;
    GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), expected) << stored;
    EXPECT_EQ(gm->iChapter, std::min(expected, 10)) << stored;
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "iChapter"), stored != expected) << stored;
  }
}

class Recording : public ::testing::Test {
 protected:
  // Signs in, so uploads reach the cloud folder.
  void SignIn(Game& game) {
    // Signing in completes over later frames, so it is checked after they run. A failed ASSERT
    // leaves this helper but not the test that called it.
    GPGSMgr::Instance().Authenticate();
    game.Frames();
    ASSERT_TRUE(GPGSMgr::Instance().Authenticated());
  }
  std::string Cloud(Game& game) {
    // The upload is not immediate; the frames let it reach the folder before the file is read.
    game.Frames(3);
    return fixture::ReadText(game.temp.path() / "cloud/save_data");
  }
};

TEST_F(Recording, SaveClearDataStoresAndUploads) {
  Game game(2, Zeros(280));
  SignIn(game);
  PlayerPrefs::SetString("sSaveData_3", "board");
  // Changing the manager's list stores nothing by itself. SaveClearData copies it to the
  // preferences and the cloud.
  game.gm->clearInfoList[0] = "1";
  game.gm->clearInfoList[2] = "1";
  game.gm->SaveClearData(false);
  EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), ListWithOnes({0, 2}));
  EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("sSaveData_3"), "board");
  // The three written entries and 277 zeros make up the 280 slots.
  EXPECT_EQ(Cloud(game), "2_1,0,1," + Zeros(277) + "_0");
}

TEST_F(Recording, CompletedChapterStartsTheNextOne) {
  Game game(1, ListWithOnes({0, 1, 2, 3, 4, 5}));
  SignIn(game);
  PlayerPrefs::SetString("sSaveData_0", "a");
  // Slots 0 and 279 are the two ends of the list, so a removal loop that stops short at either end
  // is caught.
  PlayerPrefs::SetString("sSaveData_279", "b");
  PlayerPrefs::SetString("sSaveData_5", "");
  game.gm->clearInfoList[6] = "1";
  // The argument says that the chapter is complete. It moves stored progress on, empties the list
  // and removes the boards, none of which may happen with false.
  game.gm->SaveClearData(true);
  EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), Zeros(280));
  EXPECT_FALSE(PlayerPrefs::HasKey("sSaveData_0"));
  EXPECT_FALSE(PlayerPrefs::HasKey("sSaveData_279"));
  EXPECT_TRUE(PlayerPrefs::HasKey("sSaveData_5"));  // only saves with content are removed
  EXPECT_EQ(game.gm->iChapter, 1);                  // the dialogs move the map on
  EXPECT_EQ(game.picross->iTotalSplit, 7);          // chapter 2 numbered
  // Numbering starts at 0, so the last of the chapter's seven slots is 6.
  EXPECT_EQ(game.Stage(2, 2).iClearIdx, 6);
  EXPECT_EQ(Cloud(game), "2_" + Zeros(280) + "_0");
}

TEST_F(Recording, CompletingChapterTenLeavesNothingToNumber) {
  Game game(10, ListWithOnes({0, 1, 2}));
  game.gm->SaveClearData(true);
  // 11 has no chapter of its own. It records that all ten are solved, so the manager stays on 10.
  EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 11);
  EXPECT_EQ(PlayerPrefs::GetString("sClearInfo"), Zeros(280));
  EXPECT_EQ(game.gm->iChapter, 10);
}

TEST_F(Recording, ResetRestoresStartingValuesButKeepsTheMarker) {
  Game game(3, ListWithOnes({0, 1}));
  SignIn(game);
  // Turns each 1 into 0 and each 0 into 1, so a key that the reset forgets keeps a wrong value and
  // is reported.
  for (auto& [key, value] : kFirstRunInts) PlayerPrefs::SetInt(key, 1 - std::stoi(value));
  PlayerPrefs::SetInt("iGameNum", 5);
  PlayerPrefs::SetInt("iOneHand", 1);
  PlayerPrefs::SetString("sSaveData_1", "x");
  game.gm->sPopType = "PopupSet";
  game.gm->iChapter = 3;
  game.gm->ResetAllPuzzle();
  for (auto& [key, value] : kFirstRunInts) {
    if (std::string(key) == "iGameNum") continue;
    EXPECT_EQ(PlayerPrefs::GetInt(key), std::stoi(value)) << key;
  }
  // This key marks an earlier run. Losing it would make the next start look like the first one.
  EXPECT_EQ(PlayerPrefs::GetInt("iGameNum"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("iOneHand"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("sSaveData_1"));
  EXPECT_EQ(game.gm->sPopType, "");
  EXPECT_EQ(game.gm->iChapter, 1);
  EXPECT_EQ(game.picross->ActiveChapter(), &game.Chapter(1));
  // The cloud copy has to be reset too: a text still at chapter 3 would win over local chapter 1
  // in the next merge.
  EXPECT_EQ(Cloud(game), "1_" + Zeros(280) + "_0");
}

TEST_F(Recording, AnalyticsEventsAreJsonLines) {
  Game game(3, Zeros(280));
  game.gm->iChapter = 3;
  game.gm->SaveClearStageEvent(7, 2);
  game.gm->SaveClearStageEvent(1, 0);
  game.gm->SaveNewChapterEvent();
  std::istringstream lines(fixture::ReadText(game.temp.path() / "analytics.jsonl"));
  std::vector<nlohmann::json> events;
  // Each event is one complete JSON object on its own line, so every line must parse alone.
  for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["event"], "stage_clear");
  EXPECT_EQ(events[0]["value"], "chapter=3;stage=7;split=2;");
  EXPECT_EQ(events[1]["value"], "chapter=3;stage=1;split=0;");
  EXPECT_EQ(events[2]["event"], "start_chapter");
  // A chapter event carries a plain number, whereas a stage clear packs its three numbers into one
  // string.
  EXPECT_EQ(events[2]["value"], 3);
  // The time differs from run to run, so only its type is checked.
  EXPECT_TRUE(events[2]["time"].is_string());
}

}  // namespace

namespace {

TEST(GameStateStartUp, StoredValuesOutsideTheirRangesAreRepaired) {
  struct Case {
    const char* key;
    int stored, expected;
  };
  // The colour index does not move to the nearer end: 6 falls back to 0, not 5, the last of the
  // six colours. The on/off values do move to the nearer end, so 3 becomes 1 and -7 becomes 0.
  const Case cases[] = {{"iBColor", -1, 0}, {"iBColor", 6, 0},   {"iBColor", 5, 5},
                        {"iAutoX", 2, 1},   {"iSound", -7, 0},   {"iOneHand", 3, 1},
                        {"iPopHow2", 9, 1}, {"iGameNum", -1, 0}, {"iCheckError", 1, 1}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    PlayerPrefs::Open({});
    PlayerPrefs::SetInt("iGameNum", 0);
    PlayerPrefs::SetInt("iChapter", 2);
    PlayerPrefs::SetString("sClearInfo", Zeros(280));
    // Written last, so the iGameNum case replaces the marker set above. The key is still present,
    // and the start is not taken for a first run.
    PlayerPrefs::SetInt(c.key, c.stored);
    engine::World world;
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.expected) << c.key << " " << c.stored;
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, std::string(c.key) + " " + std::to_string(c.stored)),
              c.stored != c.expected)
        << c.key << " " << c.stored;
    EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 2) << "other progress stays";
  }
}

TEST(GameStateStartUp, MissingProgressChapterIsRepaired) {
  engine::LogCapture log;
  PlayerPrefs::Open({});
  PlayerPrefs::SetInt("iGameNum", 0);
  PlayerPrefs::SetString("sClearInfo", Zeros(280));
  engine::World world;
  GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 1);
  EXPECT_EQ(gm->iChapter, 1);
  // A missing integer reads as 0, so the absent key is reported and repaired like a stored 0.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "iChapter 0 is outside 1 to 11"));
}

// The scene's clear-list length is checked before it may cut or grow the stored list.
TEST(GameStateStartUp, ClearListLengthThatCannotHoldTheContentIsRefusedBeforeAnyWrite) {
  // 2 is positive but smaller than the 7 slots the content needs, and the last two values lie
  // above the upper limit.
  for (int maxSplit : {-5, 0, 2, Picross::kMostClearSlots + 1, 100000000}) {
    fixture::TempDir temp;
    const auto prefs = temp.path() / "prefs.json";
    {
      PlayerPrefs::Open(prefs);
      PlayerPrefs::SetInt("iGameNum", 0);
      PlayerPrefs::SetInt("iChapter", 2);
      PlayerPrefs::SetString("sClearInfo", ListWithOnes({0, 1, 5}));
    }
    const std::string stored = fixture::ReadText(prefs);
    engine::SetAssetRoot(fixture::AssetFolder());  // its largest chapter has 7 clear slots
    engine::LogCapture log;
    // The quit request is global to the process, so one left by an earlier round or test could
    // satisfy the check below.
    engine::Platform::ClearQuitRequest();
    PlayerPrefs::Open(prefs);
    {
      engine::World world;
      engine::GameObject* holder = engine::GameObject::Create("GameManager");
      holder->SetActive(false);  // Awake waits for the field
      GameManager* gm = holder->AddComponent<GameManager>();
      gm->iMaxSplit = maxSplit;
      // Activating the object runs start-up, now with the bad length in place.
      holder->SetActive(true);
      PlayerPrefs::SetInt("iChapter", 3);  // whatever else runs afterwards
    }
    // The file must match byte for byte, even though iChapter was set to 3 after the refusal.
    EXPECT_EQ(fixture::ReadText(prefs), stored) << maxSplit;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "iMaxSplit is " + std::to_string(maxSplit))) << maxSplit;
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_EQ(engine::Platform::QuitStatus(), 1);
    engine::Platform::ClearQuitRequest();
  }
}

}  // namespace
