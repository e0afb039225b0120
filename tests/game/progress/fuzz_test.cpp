// Random and truncated cloud texts, stored clear lists and chapter records: nothing crashes and
// the local progress stays valid.
#include <gtest/gtest.h>

#include "game/catalogue/catalogue_loader.h"
#include "game/catalogue/clear_slots.h"
#include "game/progress/clear_list.h"
#include "game/progress/cloud_text.h"
#include "tests/fixtures/catalogue/support.h"

namespace {

using engine::PlayerPrefs;

class Mangler {
 public:
  // The seed goes to the engine's shared generator, not to this object. A fixed seed makes a
  // failing round repeatable, as long as nothing else draws from that generator in a different
  // order.
  explicit Mangler(uint64_t seed) { engine::Random::Seed(seed); }
  // Results are used directly as indexes, so the code relies on count itself never being returned.
  int Pick(int count) { return engine::Random::Range(0, count); }
  std::string Mangle(std::string text) {
    // Mixes the characters that the cloud text, the clear list and JSON give a meaning to with two
    // bytes that are not valid UTF-8 in this string.
    static const std::string kAlphabet = "01_,-+9 x\n\xff\xc3{}[]\":";
    switch (Pick(4)) {
      case 0:  // truncate
        // The added 1 lets the cut keep the whole text as well as nothing of it.
        return text.substr(0, Pick(static_cast<int>(text.size()) + 1));
      case 1:  // flip some characters
        // Makes one to six replacements. They may hit the same place twice or draw the character
        // already there, so the text can come out unchanged.
        for (int n = Pick(6) + 1; n > 0 && !text.empty(); --n)
          text[Pick(static_cast<int>(text.size()))] = kAlphabet[Pick(static_cast<int>(kAlphabet.size()))];
        return text;
      case 2:  // cut a piece out
        if (!text.empty()) {
          int at = Pick(static_cast<int>(text.size()));
          // The start lies inside the text, and erase stops at its end, so a length of up to 39
          // needs no check.
          text.erase(at, Pick(40));
        }
        return text;
      default: {  // pure noise
        std::string noise(Pick(600), ' ');
        for (char& c : noise) c = kAlphabet[Pick(static_cast<int>(kAlphabet.size()))];
        return noise;
      }
    }
  }
};

// A failed ASSERT returns from this helper only, so the calling loop goes on. The context
// therefore has to identify the round.
void ExpectValidProgress(const GameManager& gm, const std::string& context) {
  ASSERT_EQ(gm.clearInfoList.size(), 280u) << context;
  for (const std::string& entry : gm.clearInfoList) ASSERT_TRUE(entry == "0" || entry == "1") << context;
  ASSERT_EQ(PlayerPrefs::GetString("sClearInfo"), JoinClearList(gm.clearInfoList)) << context;
  int chapter = PlayerPrefs::GetInt("iChapter");
  ASSERT_TRUE(chapter >= 1 && chapter <= 11) << context;
  ASSERT_EQ(gm.iChapter, std::min(chapter, 10)) << context;
}

std::string SomeList(Mangler& m) {
  std::vector<std::string> list = EmptyClearList(280);
  // Pick(3) is 0 about one time in three, so roughly a third of the slots are solved.
  for (std::string& entry : list) entry = m.Pick(3) ? "0" : "1";
  return JoinClearList(list);
}

TEST(ProgressFuzz, CloudTextsNeverDamageLocalProgress) {
  fixture::Game game(2, "");
  Mangler m(99);
  for (int round = 0; round < 3000; ++round) {
    const std::string valid = MakeCloudText(1 + m.Pick(11), SomeList(m), kFirstContentVersion);
    // About one round in five passes the valid text through, so real merges happen between the
    // damaged ones.
    const std::string text = m.Pick(5) ? m.Mangle(valid) : valid;
    const std::string before = PlayerPrefs::GetString("sClearInfo");
    const int chapterBefore = PlayerPrefs::GetInt("iChapter");
    game.gm->ProcessCloudData(text);
    ExpectValidProgress(*game.gm, text.substr(0, 40));
    // Mangling can leave a text valid, so the parser decides whether this round had to change
    // nothing.
    if (!ParseCloudText(text, 280, nullptr)) {
      ASSERT_EQ(PlayerPrefs::GetString("sClearInfo"), before);
      ASSERT_EQ(PlayerPrefs::GetInt("iChapter"), chapterBefore);
    }
    // A newer cloud chapter wins and an older one is ignored, so the stored chapter would soon
    // stay at 11. The manager's copy is set as well, because ExpectValidProgress compares the two.
    if (PlayerPrefs::GetInt("iChapter") > 3) {  // back to an early chapter, so merges keep happening
      PlayerPrefs::SetInt("iChapter", 2);
      game.gm->iChapter = 2;
    }
    game.log.Clear();
  }
}

TEST(ProgressFuzz, StoredClearListsAreRepairedAtStartUp) {
  engine::LogCapture log;
  Mangler m(5);
  for (int round = 0; round < 300; ++round) {
    PlayerPrefs::Open({});
    // With this key present, start-up takes the store for an earlier run and repairs it instead of
    // writing first-run values.
    PlayerPrefs::SetInt("iGameNum", 0);
    PlayerPrefs::SetInt("iChapter", 1 + m.Pick(11));
    PlayerPrefs::SetString("sClearInfo", m.Mangle(SomeList(m)));
    engine::World world;
    GameManager* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ExpectValidProgress(*gm, "round " + std::to_string(round));
    log.Clear();
  }
}

TEST(ProgressFuzz, DamagedChapterRecordsLoadWithoutHarm) {
  engine::LogCapture log;
  auto atlas = fixture::MakeAtlas();
  engine::SetAssetRoot(fixture::AssetFolder());
  const std::vector<engine::TextAsset> shipped = engine::Resources::LoadAll(Picross::kChapterFolder);
  ASSERT_EQ(shipped.size(), 3u);
  Mangler m(11);
  const std::vector<std::string> clearList(280, "1");
  for (int round = 0; round < 1500; ++round) {
    // Starts from the shipped texts each round, so damage does not add up and two of the three
    // records stay intact.
    std::vector<engine::TextAsset> texts = shipped;
    engine::TextAsset& victim = texts[m.Pick(3)];
    victim.text = m.Mangle(victim.text);
    Picross::Catalogue catalogue = Picross::ReadCatalogue(texts, atlas.get(), 280);
    // The catalogue keeps its ten places whatever could be read. A place may be empty, hence the
    // check before numbering.
    ASSERT_EQ(catalogue.chapters.size(), 10u);
    for (auto& chapter : catalogue.chapters)
      if (chapter) Picross::NumberClearSlots(*chapter, clearList);
  }
}

}  // namespace
