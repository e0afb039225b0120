// Seeded mutations of every text the game reads from outside: the preference file, the cloud
// copy, a chapter record, a scene file and a script. None may crash, hang or trip a sanitizer,
// and what the game keeps afterwards must still be sound.
#include <gtest/gtest.h>

#include "app/script.h"
#include "app/script_runner.h"
#include "engine/core/scene.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "game/catalogue/catalogue_loader.h"
#include "game/catalogue/clear_slots.h"
#include "game/catalogue/map_data.h"
#include "game/catalogue/stage_rects.h"
#include "game/catalogue/utility.h"
#include "game/progress/clear_list.h"
#include "game/progress/cloud_text.h"
#include "game/progress/stored_ranges.h"
#include "tests/fixtures/catalogue/support.h"
#include "tests/reliability/mutator.h"

namespace {
namespace fs = std::filesystem;
using engine::PlayerPrefs;
using reliability::Mutator;

const fs::path kAssets = fs::path(RAVELUNE_SOURCE_DIR) / "assets";

// The progress the game holds is always one it can play on.
void ExpectSoundProgress(const GameManager& gm, const std::string& context) {
  // A failed ASSERT here returns from this helper only; the calling test carries on with its
  // round, and the context tells which one failed.
  ASSERT_EQ(gm.clearInfoList.size(), 280u) << context;
  for (const std::string& entry : gm.clearInfoList) ASSERT_TRUE(entry == "0" || entry == "1") << context;
  ASSERT_TRUE(gm.iChapter >= 1 && gm.iChapter <= 10) << context;
  // Keys absent from the store are passed over: the rule is that a stored number lies in its
  // range, not that it is stored.
  for (const StoredRange& range : StoredRanges())
    if (PlayerPrefs::HasKey(range.key)) {
      const int value = PlayerPrefs::GetInt(range.key);
      ASSERT_TRUE(value >= range.lowest && value <= range.highest) << context << ": " << range.key << " " << value;
    }
}

// A folder in memory where the machine has one: thousands of stores flushed to a disk would
// make the test wait on the disk, not on the code.
class MemoryFolder {
 public:
  MemoryFolder() {
    std::error_code ec;
    std::string pattern =
        (fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path()).string() +
        "/ravelune-fuzz-XXXXXX";
    // mkdtemp replaces the X's inside pattern itself, so pattern is the real folder name only
    // after success. On failure path_ stays empty, which the test checks before using it.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~MemoryFolder() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which in a destructor would
    // end the process.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(Fuzz, PreferenceFiles) {
  MemoryFolder dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path file = dir.path() / "prefs.json";
  std::string seed;
  {
    // The seed is a store written by the game's own code, so mutations start from a realistic
    // file. The block ends this World and its GameManager before the rounds create theirs.
    engine::LogCapture quiet;
    PlayerPrefs::Open(file);
    engine::World world;
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    PlayerPrefs::SetString("sSaveData_3", "3_3_1_0,0,1_1,0,0");
    PlayerPrefs::SetInt("iBColor", 4);
    seed = fixture::ReadText(file);
  }
  // Fixed seeds, a different one for each test, let a failing round be reached again by running
  // the same sequence.
  Mutator mutate(1);
  for (int round = 0; round < 3000; ++round) {
    // Empties the folder first, so that nothing a previous round left beside the store can
    // influence how this one is opened.
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    const std::string text = mutate.Mutate(seed);
    engine::test::WriteText(file, text);
    engine::LogCapture log;
    PlayerPrefs::Open(file);
    engine::World world;
    GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ExpectSoundProgress(*gm, "round " + std::to_string(round));
    // Whatever it found, the store it leaves opens cleanly next time.
    log.Clear();
    // The log was cleared just before, so a line now can only come from this second opening.
    // Silence means the first opening left a file that needs no further repair.
    engine::PrefStore again(file);
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
  }
}

TEST(Fuzz, CloudCopies) {
  fixture::Game game(2, "");
  GPGSMgr::Instance().Authenticate();
  game.Frames();
  ASSERT_TRUE(GPGSMgr::Instance().Authenticated());
  std::vector<std::string> list = EmptyClearList(280);
  // Ten clears, at slots 0, 3, 6 and so on up to 27, in a copy that says chapter 3.
  for (int slot = 0; slot < 30; slot += 3) list[slot] = "1";
  const std::string seed = MakeCloudText(3, JoinClearList(list), kFirstContentVersion);
  Mutator mutate(2);
  for (int round = 0; round < 3000; ++round) {
    engine::test::WriteText(game.temp.path() / "cloud/save_data", mutate.Mutate(seed));
    GPGSMgr::Instance().LoadCloud([&](std::optional<std::string> text) { game.gm->ProcessCloudData(text); });
    // The frames come between the request and the checks, leaving room for the answer to arrive
    // and be merged.
    game.Frames(3);
    ExpectSoundProgress(*game.gm, "round " + std::to_string(round));
    // The list in memory and the stored one must agree after each round, whether the copy was
    // merged or refused.
    ASSERT_EQ(PlayerPrefs::GetString("sClearInfo"), JoinClearList(game.gm->clearInfoList));
    if (PlayerPrefs::GetInt("iChapter") > 2) {  // back, so that merges keep happening
      // The chapter lives both in the store and in the manager, so both are set back; changing one
      // alone would start the next round with the two disagreeing.
      PlayerPrefs::SetInt("iChapter", 2);
      game.gm->iChapter = 2;
    }
    game.log.Clear();
  }
}

// Most byte-level changes break the JSON itself; these keep it JSON and change what it says.
std::string ChangeARecordField(const std::string& text, Mutator& mutate) {
  // Parsing throws on broken JSON, so this takes the untouched seed, never text that has already
  // been mutated.
  nlohmann::json record = nlohmann::json::parse(text);
  nlohmann::json& stages = record["stages"];
  nlohmann::json& stage = stages[mutate.Pick(static_cast<int>(stages.size()))];
  static const char* const kFields[] = {"x", "y", "w", "h", "name", "splitInfos"};
  // Integer extremes, wrong types and malformed strings. The lowest int is written as a
  // subtraction because 2147483648 does not fit an int, so negating it would give a wider type.
  // 65536 times 65536 is 2^32, which becomes 0 in 32 bits.
  static const nlohmann::json kValues[] = {2147483647,
                                           -2147483647 - 1,
                                           -1,
                                           0,
                                           5,
                                           20,
                                           4096,
                                           1.5,
                                           "5",
                                           nullptr,
                                           nlohmann::json::array(),
                                           "t_1_65536_65536_A_B",
                                           "t_x_1_1_A_B",
                                           "t_1_2_2_A",
                                           nlohmann::json::array({{{"w", 5}, {"h", 5}}})};
  // The 6 must match the number of entries in kFields: a larger one could index past the end, a
  // smaller one would leave fields untried.
  const char* field = kFields[mutate.Pick(6)];
  const nlohmann::json& value = kValues[mutate.Pick(static_cast<int>(std::size(kValues)))];
  // The second draw happens only if the first missed, so with even draws 8 of 64 records lose the
  // field, 7 repeat the stage and 49 get a new value. Appending may move the array's elements, so
  // the stage reference must not be used after this choice.
  if (mutate.Pick(8) == 0)
    stage.erase(field);
  else if (mutate.Pick(8) == 0)
    stages.push_back(stage);
  else
    stage[field] = value;
  // Independent of the stage change above, so one record can carry both kinds of damage.
  if (mutate.Pick(10) == 0) record["index"] = kValues[mutate.Pick(static_cast<int>(std::size(kValues)))];
  return record.dump();
}

TEST(Fuzz, ChapterRecords) {
  std::string error;
  engine::PicturePtr atlas = engine::SdlPictureLoader().Load(kAssets / "atlas.png", &error);
  ASSERT_TRUE(atlas) << error;
  const std::string seed = fixture::ReadText(kAssets / "JsonFiles/Chapter/chapter01.json");
  const std::vector<std::string> clearList(280, "1");
  Mutator mutate(3);
  for (int round = 0; round < 2000; ++round) {
    // Odd rounds change bytes and even rounds change fields, 1000 of each.
    const std::string text = round % 2 ? mutate.Mutate(seed) : ChangeARecordField(seed, mutate);
    Picross::Catalogue catalogue = Picross::ReadCatalogue({{"chapter01", "chapter01.json", text}}, atlas.get(), 280);
    // One record is passed in, yet the catalogue has ten chapter places; the empty ones are
    // skipped below.
    ASSERT_EQ(catalogue.chapters.size(), 10u);
    if (!catalogue.problems.empty()) continue;  // refused: the game would not start on it
    // Content that passes the check must cut and play.
    for (auto& chapter : catalogue.chapters) {
      if (!chapter) continue;
      Picross::NumberClearSlots(*chapter, clearList);
      for (const Picross::Stage& stage : chapter->stages) {
        // Here k = -1 stands for the whole stage and 0 upwards for its split pieces, so a stage
        // with two pieces gives -1, 0 and 1.
        for (int k = -1; k < static_cast<int>(stage.splitInfos.size()); ++k) {
          std::optional<RectInt> rect =
              k < 0 ? std::optional<RectInt>(Picross::StageRect(stage)) : Picross::SplitRect(stage, k);
          ASSERT_TRUE(rect) << "round " << round << ": " << stage.name;
          // A big stage is cut only by its pieces; its whole rectangle has to exist but is not
          // turned into a map.
          if (k < 0 && stage.IsBig()) continue;
          engine::Picture cut(rect->width, rect->height);
          Utility::CopyColor(*atlas, cut, *rect);
          Picross::MapData map = Picross::BuildMapData(cut, rect->width, rect->height);
          // The picture was made at the rectangle's size, so the map must have one row for each
          // pixel of its height.
          ASSERT_EQ(static_cast<int>(map.aMapData.size()), rect->height);
        }
      }
    }
  }
}

TEST(Fuzz, SceneFiles) {
  fixture::TempDir dir;
  std::vector<std::pair<std::string, std::string>> seeds;
  for (const char* name : {"popup_set.json", "popup_pause.json", "fail_screen.json", "save_notice.json",
                           "popup_howto_game.json", "start_screen.json"})
    seeds.emplace_back(name, fixture::ReadText(kAssets / "scenes" / name));
  // The parts those files include, beside them, so the mutated files still reach them.
  for (const char* part : {"settings_toggle.json", "tutorial_card.json", "tutorial_next.json"})
    fs::copy_file(kAssets / "scenes" / part, dir / part);
  engine::LogCapture quiet;
  engine::World world;
  Mutator mutate(4);
  for (int round = 0; round < 2000; ++round) {
    const auto& [name, text] = seeds[mutate.Pick(static_cast<int>(seeds.size()))];
    const fs::path file = dir / name;
    engine::test::WriteText(file, mutate.Mutate(text));
    engine::SceneManager::Validate(file.string());
    // Validation must leave no object behind, whether the file was accepted or not. The World is
    // shared by all rounds, so the check in each round shows which one left something.
    ASSERT_TRUE(world.roots().empty()) << "round " << round;
  }
}

// Everything a script asks for, answered: points always, objects never, shots always.
class NullHost : public app::ScriptHost {
 public:
  void PointerDown(engine::Vec2, engine::PointerButton) override {}
  void PointerMove(engine::Vec2) override {}
  void PointerUp(engine::Vec2) override {}
  void KeyDown(app::ScriptKey) override {}
  void KeyUp(app::ScriptKey) override {}
  engine::Vec2 ScriptToCanvas(engine::Vec2 p) const override { return p; }
  bool ObjectCentre(const std::string&, engine::Vec2&, std::string& error) override {
    // The message goes with the false result, so a script that taps an object by name meets a
    // failure with a reason.
    error = "no object";
    return false;
  }
  bool SaveShot(const std::string&, std::string&) override { return true; }
};

TEST(Fuzz, Scripts) {
  const std::string seed =
      "# a session\nwait 6\ntap 384 1012\nwait 0.5\ndrag 100 200 300 200 0.3\nkey right\nkey fill\n"
      "press 1 2\nmove 3 4\nrelease 5 6\nshot board\ntap Screen/UIResolution/PlayScreen\nquit\n";
  Mutator mutate(5);
  NullHost host;
  for (int round = 0; round < 3000; ++round) {
    app::Script script = app::ParseScript(mutate.Mutate(seed), "run.txt");
    if (!script.error.empty()) {
      // A script is accepted whole or not at all: an error comes with no commands, so its valid
      // first lines cannot run.
      ASSERT_TRUE(script.commands.empty());
      // Searching backwards from position 0 can match only at the start, so the error must begin
      // with the script's name.
      ASSERT_EQ(script.error.rfind("run.txt:", 0), 0u) << script.error;
      continue;
    }
    // Whole seconds a frame: the longest waits take a few thousand frames, none takes forever.
    app::ScriptRunner runner(script.commands, "run.txt");
    // Any status other than Running ends the loop, success and failure alike. The cap turns an
    // endless script into a failed assertion.
    int frames = 0;
    while (runner.BeforeFrame(host, 1.0f) == app::ScriptRunner::Status::Running) ASSERT_LT(++frames, 200000);
  }
}

}  // namespace
