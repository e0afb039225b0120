// Data folders saved on older contents (chapter 8 in progress, with clears and saved boards)
// started on the content shipped now: the first content's, and the second's (Paper Lantern
// cleared before it was redrawn, a board of Ribbon before it was drawn anew).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <map>
#include <nlohmann/json.hpp>

#include "tests/e2e/ravelune_run.h"
#include "tests/support/linked_assets.h"

namespace {

using engine::test::ReadText;
using engine::test::TempDir;
using engine::test::WriteText;
namespace fs = std::filesystem;

const fs::path kAssets = fs::path(RAVELUNE_SOURCE_DIR) / "assets";
const fs::path kFixture = fs::path(RAVELUNE_TEST_DIR) / "fixtures/progress/chapter8_first_content.json";
const fs::path kSecondFixture = fs::path(RAVELUNE_TEST_DIR) / "fixtures/progress/chapter8_second_content.json";

nlohmann::json ReadJson(const fs::path& file) { return nlohmann::json::parse(ReadText(file), nullptr, true, true); }

// Stage name and piece of every clear slot of a chapter in a version's layout.
std::vector<std::pair<std::string, int>> Slots(const nlohmann::json& layout, int chapter = 8) {
  std::vector<std::pair<std::string, int>> slots;
  for (const auto& stage : layout["chapters"][chapter - 1])
    for (size_t k = 0; k < stage["pieces"].size(); ++k) slots.emplace_back(stage["stage"], static_cast<int>(k));
  return slots;
}

std::string Fingerprint(const nlohmann::json& layout, const std::pair<std::string, int>& piece) {
  for (const auto& stage : layout["chapters"][7])
    if (stage["stage"] == piece.first) return stage["pieces"][piece.second];
  return "";
}

struct Versions {
  nlohmann::json first, latest;
  std::vector<nlohmann::json> all;  // oldest first
};

// Read once: every slot of every check looks them up.
const Versions& ShippedVersions() {
  static const Versions versions = [] {
    Versions read;
    read.all = e2e::ShippedContentVersions();
    read.first = read.all.front(), read.latest = read.all.back();
    return read;
  }();
  return versions;
}

// The name a stage of the first content goes by now (the latest layout lists former names).
std::string NameNow(const std::string& name) {
  for (const auto& stage : ShippedVersions().latest["chapters"][7])
    for (const auto& former : stage.value("formerly", nlohmann::json::array()))
      if (former == name) return stage["stage"];
  return name;
}

// The current slot of a piece of the first content, found in the chapter record the game loads.
int CurrentSlot(std::pair<std::string, int> piece) {
  piece.first = NameNow(piece.first);
  static const nlohmann::json record = ReadJson(kAssets / "JsonFiles/Chapter/chapter08.json");
  int slot = 0;
  for (const auto& stage : record["stages"]) {
    const std::string name = stage["name"];
    const std::string english = name.substr(0, name.rfind('_')).substr(name.substr(0, name.rfind('_')).rfind('_') + 1);
    const int pieces = stage.contains("splitInfos") && !stage["splitInfos"].empty()
                           ? static_cast<int>(stage["splitInfos"].size())
                           : 1;
    if (english == piece.first) return piece.second < pieces ? slot + piece.second : -1;
    slot += pieces;
  }
  return -1;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

// Starts the game on a data folder saved on content version `from` and checks that every clear
// and saved board followed its piece, and that a second start changes nothing. The first start's
// log and the progress it left go to `first` for further checks.
struct FirstStart {
  std::string log;
  nlohmann::json prefs;
};
void CheckCarriedOver(const fs::path& fixture_file, int from, FirstStart* first = nullptr) {
  const Versions& versions = ShippedVersions();
  ASSERT_GT(versions.latest["version"].get<int>(), from) << "the content has not changed since the fixture was made";
  const nlohmann::json& saved_on = versions.all[from - 1];
  const auto before = Slots(saved_on);
  const nlohmann::json fixture = ReadJson(fixture_file);
  TempDir dir;
  fs::create_directories(dir / "data");
  WriteText(dir / "data/prefs.json", fixture.dump());
  const e2e::Outcome run = e2e::Ravelune(dir, "wait 5\nquit\n");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("carried from content version " + std::to_string(from) + " to " +
                         std::to_string(versions.latest["version"].get<int>())),
            std::string::npos)
      << run.log;

  const nlohmann::json prefs = e2e::Prefs(dir);
  if (first) *first = {run.log, prefs};
  EXPECT_EQ(prefs["int"]["iContentVersion"], versions.latest["version"]);
  const std::vector<std::string> old_list = Split(fixture["string"]["sClearInfo"]);
  std::vector<std::string> expected(old_list.size(), "0");
  for (size_t s = 0; s < old_list.size(); ++s) {
    if (old_list[s] != "1") continue;
    const int now = CurrentSlot(before[s]);
    if (now >= 0)
      expected[now] = "1";
    else
      EXPECT_NE(run.log.find("dropped the clear of chapter 8 \"" + before[s].first + "\" piece " +
                             std::to_string(before[s].second + 1)),
                std::string::npos)
          << before[s].first << "\n" << run.log;
  }
  EXPECT_EQ(Split(prefs["string"]["sClearInfo"]), expected);

  // A saved board moves with its piece when the picture is the same, and is dropped otherwise.
  std::map<std::string, std::string> boards;
  for (const auto& [key, value] : fixture["string"].items()) {
    if (!key.starts_with("sSaveData_")) continue;
    const auto piece = before[std::stoi(key.substr(10))];
    const int now = CurrentSlot(piece);
    if (now >= 0 &&
        Fingerprint(saved_on, piece) == Fingerprint(versions.latest, {NameNow(piece.first), piece.second}))
      boards["sSaveData_" + std::to_string(now)] = value;
  }
  EXPECT_FALSE(boards.empty()) << "the fixture should keep at least one board";
  std::map<std::string, std::string> stored;
  for (const auto& [key, value] : prefs["string"].items())
    if (key.starts_with("sSaveData_")) stored[key] = value;
  EXPECT_EQ(stored, boards);

  // The next start finds the progress on the current content and changes nothing.
  const std::string carried = ReadText(dir / "data/prefs.json");
  const e2e::Outcome again = e2e::Ravelune(dir, "wait 5\nquit\n");
  ASSERT_EQ(again.status, 0) << again.log;
  EXPECT_EQ(again.log.find("carried from content version"), std::string::npos) << again.log;
  EXPECT_EQ(ReadText(dir / "data/prefs.json"), carried);
}

TEST(ContentUpgrade, ProgressOfTheFirstContentFollowsItsPieces) { CheckCarriedOver(kFixture, 1); }

// The second content's progress keeps the clears of a stage that was redrawn and renamed, and
// drops the board of a piece whose picture changed.
TEST(ContentUpgrade, ProgressOfTheSecondContentFollowsItsPieces) {
  FirstStart first;
  CheckCarriedOver(kSecondFixture, 2, &first);
  const std::vector<std::string> clears = Split(first.prefs["string"]["sClearInfo"]);
  for (int piece = 0; piece < 4; ++piece) {
    const int now = CurrentSlot({"Paper Lantern", piece});
    ASSERT_GE(now, 0);
    EXPECT_EQ(clears[now], "1") << "Paper Lantern piece " << piece + 1;
  }
  EXPECT_NE(first.log.find("dropped the saved board of chapter 8 \"Ribbon\" piece 1"), std::string::npos) << first.log;
}

// A chapter whose unsolved pieces were all taken out has nothing left to clear: it ends at start.
// The shipped content with an older version made up for it: chapter 3 once had one more stage.
TEST(ContentUpgrade, AChapterLeftWithoutOpenPuzzlesEnds) {
  TempDir dir;
  const fs::path assets = dir / "assets";
  engine::test::LinkShippedAssets(assets, {"JsonFiles/ContentVersions"});
  fs::create_directories(assets / "JsonFiles/ContentVersions");
  nlohmann::json latest = ShippedVersions().latest;
  nlohmann::json older = latest;
  older["version"] = 1;
  older["chapters"][2].push_back({{"stage", "Lighthouse"}, {"pieces", {"00000000"}}});
  latest["version"] = 2;
  WriteText(assets / "JsonFiles/ContentVersions/version01.json", older.dump());
  WriteText(assets / "JsonFiles/ContentVersions/version02.json", latest.dump());
  const size_t slots = Slots(latest, 3).size();
  std::string list;
  for (size_t s = 0; s < 280; ++s) list += std::string(s ? "," : "") + (s < slots ? "1" : "0");
  nlohmann::json prefs = ReadJson(kFixture);
  prefs["int"]["iChapter"] = 3;
  prefs["string"] = {{"sClearInfo", list}};
  fs::create_directories(dir / "data");
  WriteText(dir / "data/prefs.json", prefs.dump());
  const e2e::Outcome run = e2e::Ravelune(dir, "wait 5\nquit\n", "--assets '" + assets.string() + "'");
  ASSERT_EQ(run.status, 0) << run.log;
  const nlohmann::json after = e2e::Prefs(dir);
  EXPECT_EQ(after["int"]["iChapter"], 4) << run.log;
  EXPECT_EQ(Split(after["string"]["sClearInfo"]), std::vector<std::string>(280, "0"));
  EXPECT_NE(run.log.find("every puzzle of chapter 3 is solved on this content; chapter 4 opens"), std::string::npos)
      << run.log;
}

// A cloud copy made on the first content (its version field "0") is carried over before it is
// merged, so its clears land on the same pieces and not on whatever holds their old slots now.
TEST(ContentUpgrade, AnOlderCloudCopyIsCarriedOverBeforeTheMerge) {
  const Versions& versions = ShippedVersions();
  const auto before = Slots(versions.first);
  nlohmann::json prefs = ReadJson(kFixture);
  prefs["int"]["iContentVersion"] = versions.latest["version"];
  std::string local, cloud_text = "8_";
  for (int s = 0; s < 280; ++s) local += s ? ",0" : "0";
  prefs["string"]["sClearInfo"] = local;
  prefs["string"].erase("sSaveData_49"), prefs["string"].erase("sSaveData_53");
  for (int s = 0; s < 280; ++s) cloud_text += std::string(s ? "," : "") + (s < 12 ? "1" : "0");
  cloud_text += "_0";
  TempDir dir;
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "cloud");
  WriteText(dir / "data/prefs.json", prefs.dump());
  WriteText(dir / "cloud/save_data", cloud_text);
  const e2e::Outcome run = e2e::Ravelune(dir, "wait 5\nquit\n");
  ASSERT_EQ(run.status, 0) << run.log;
  std::vector<std::string> expected(280, "0");
  for (int s = 0; s < 12; ++s)
    if (const int now = CurrentSlot(before[s]); now >= 0) expected[now] = "1";
  EXPECT_EQ(Split(e2e::Prefs(dir)["string"]["sClearInfo"]), expected) << run.log;
  EXPECT_NE(run.log.find("cloud progress of chapter 8 carried from content version 1"), std::string::npos) << run.log;
}

// Progress and a cloud copy from a content this game does not know (a newer game's) are not
// guessed at: the stored progress stays as it is and the cloud copy is refused.
TEST(ContentUpgrade, ProgressOfAnUnknownContentIsLeftAlone) {
  nlohmann::json prefs = ReadJson(kFixture);
  prefs["int"]["iContentVersion"] = 99;
  TempDir dir;
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "cloud");
  WriteText(dir / "data/prefs.json", prefs.dump());
  std::string cloud_text = "8_";
  for (int s = 0; s < 280; ++s) cloud_text += std::string(s ? "," : "") + (s < 40 ? "1" : "0");
  WriteText(dir / "cloud/save_data", cloud_text + "_99");
  const e2e::Outcome run = e2e::Ravelune(dir, "wait 5\nquit\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const nlohmann::json after = e2e::Prefs(dir);
  EXPECT_EQ(after["string"], prefs["string"]);
  EXPECT_EQ(after["int"]["iContentVersion"], 99);
  EXPECT_NE(run.log.find("progress stored on content version 99, which this game does not know"), std::string::npos)
      << run.log;
  EXPECT_NE(run.log.find("cloud progress ignored: it was made on content version 99"), std::string::npos) << run.log;
}

}  // namespace
