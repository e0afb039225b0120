// The interface text table: the shipped files are sound, and a broken or missing entry is
// reported instead of showing an empty label.
#include "game/shell/ui_texts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/platform/system.h"
#include "engine/ui/text.h"
#include "game/shell/localized_text.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

TEST(UiTexts, ShippedTextsHaveBothLanguagesAndNoDuplicates) {
  shell_test::Services svc;
  for (const UiTexts::Problem& p : UiTexts::Check()) ADD_FAILURE() << p.file << ": " << p.message;
  // The second argument is the language: 0 for English, 1 for Korean.
  EXPECT_EQ(UiTexts::Get("common.exit", 0), "EXIT");
  EXPECT_EQ(UiTexts::Get("common.exit", 1), "나가기");
}

TEST(UiTexts, BrokenEntriesAreReportedAndMissingKeysShowThemselves) {
  shell_test::Services svc;
  // An ofstream does not create folders, so the folder must exist before the files are written.
  std::filesystem::create_directories(svc.temp.path() / "assets/texts");
  std::ofstream(svc.temp.path() / "assets/texts/a.json") << R"({"a.one": {"en": "One", "ko": "하나"},
      "a.half": {"en": "Half"}, "a.empty": {"en": "", "ko": "빈"}})";
  std::ofstream(svc.temp.path() / "assets/texts/b.json") << R"({"a.one": {"en": "Again", "ko": "다시"}})";
  std::ofstream(svc.temp.path() / "assets/texts/c.json") << "{ not json";
  engine::SetAssetRoot(svc.temp.path() / "assets");
  // One problem each: a.half has no Korean, a.empty has an empty English text, b.json defines
  // a.one again, and c.json cannot be parsed.
  EXPECT_EQ(UiTexts::Check().size(), 4u);
  EXPECT_EQ(UiTexts::Get("a.one", 1), "하나");  // the first definition stands
  // The English text is there, but an entry lacking a language is not used at all, so the key
  // itself comes back.
  EXPECT_EQ(UiTexts::Get("a.half", 0), "a.half");
  EXPECT_FALSE(UiTexts::Has("nowhere"));
}

TEST(LocalizedText, FillsItsLabelInThePlayersLanguageWithTheKoreanSize) {
  shell_test::Services svc;
  engine::World world;
  auto* object = engine::GameObject::Create("Label");
  auto* label = object->AddComponent<engine::Text>();
  label->fontSize = 40;
  // Kept inactive until the key, the Korean size and the language are set, because the label is
  // filled when the object becomes active.
  object->SetActive(false);
  auto* localized = object->AddComponent<LocalizedText>();
  localized->key = "common.exit";
  localized->koFontSize = 34;
  engine::Platform::SetLanguage(engine::SystemLanguage::Korean);
  object->SetActive(true);
  EXPECT_EQ(label->text, "나가기");
  EXPECT_EQ(label->fontSize, 34);
  engine::Platform::SetLanguage(engine::SystemLanguage::English);
  // The label's size is 34 by now, so the component must have kept the original 40 to return to it
  // for English.
  localized->Refresh();
  EXPECT_EQ(label->text, "EXIT");
  EXPECT_EQ(label->fontSize, 40);
}

}  // namespace
