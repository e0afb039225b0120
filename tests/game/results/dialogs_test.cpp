// The pause, exit, mode and reset dialogs: their pop animation, choices and back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/system.h"
#include "engine/ui/text.h"
#include "game/results/popup_reset_all_end.h"
#include "game/services/google_play_manager.h"
#include "game/shell/popup_names.h"
#include "tests/game/results/dialog_fixture.h"
#include "tests/support/real_fonts.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::kExit;
using dialogtest::kMode;
using dialogtest::kPause;
using dialogtest::kResetAll;
using dialogtest::kResetAllEnd;
using dialogtest::kSet;
using engine::PlayerPrefs;

class DialogsTest : public DialogTest {
 protected:
  void TearDown() override {
    engine::Platform::SetUrlOpener(nullptr);
    engine::Platform::ClearQuitRequest();
  }
  void OpenExit() {
    OnTheMap();
    Object(kExit)->SetActive(true);
  }
  float BoxScale(const std::string& dialog) const { return Object(dialog + "/Content")->rectTransform().localScale.x; }
};

TEST_F(DialogsTest, TheBoxPopsUpAndInputWaitsForIt) {
  Open(boardtest::kFive);
  const float laidOut = Object(kPause + "/Content")->rectTransform().anchoredPosition.y;
  TapAt("TopMenu/BtnPause");
  EXPECT_EQ(gm->sPopType, PopupName::kPause);
  EXPECT_FLOAT_EQ(BoxScale(kPause), 0.5f);
  TapAt(kPause + "/Content/BtnBack");  // refused: still entering
  Wait(0.6f);
  EXPECT_TRUE(Active(kPause));
  EXPECT_FLOAT_EQ(BoxScale(kPause), 1.0f);
  EXPECT_FLOAT_EQ(Object(kPause + "/Content")->rectTransform().anchoredPosition.y, laidOut + 100);
  // Twice in a row: the box always shows at the same spot.
  TapAt(kPause + "/Content/BtnBack");
  Wait(0.8f);
  EXPECT_FALSE(Active(kPause));
  EXPECT_FLOAT_EQ(Object(kPause + "/Content")->rectTransform().anchoredPosition.y, laidOut);
  TapAt("TopMenu/BtnPause");
  Wait(0.6f);
  EXPECT_FLOAT_EQ(Object(kPause + "/Content")->rectTransform().anchoredPosition.y, laidOut + 100);
}

// The life-mode question flips the setting once per answer it passes on, so a second press
// during the fade-out would show as a second flip.
TEST_F(DialogsTest, AChoiceIsPassedOnOnceAfterTheFadeOut) {
  Open(boardtest::kFive, {.lifeMode = 1});
  TapAt("TopMenu/BtnOption");
  Wait(0.9f);
  TapAt(kSet + "/Content/Lifemode/BtnToggle");
  Wait(0.6f);
  TapAt(kMode + "/Content/BtnYes");
  EXPECT_EQ(ButtonSounds(), 1);
  Wait(0.1f);
  TapAt(kMode + "/Content/BtnYes");
  TapAt(kMode + "/Content/BtnNo");
  PressBack();
  EXPECT_EQ(PlayerPrefs::GetInt("iCheckError"), 1);  // not before the fade-out
  Wait(0.8f);
  EXPECT_FALSE(Active(kMode));
  EXPECT_EQ(PlayerPrefs::GetInt("iCheckError"), 0);
  EXPECT_TRUE(Active(kSet));
}

TEST_F(DialogsTest, ReviewOpensTheStorePageEachTimeAndTheDialogStays) {
  std::vector<std::string> opened;
  engine::Platform::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  GooglePlayManager::Instance()->REVIEW_URL = "https://store.example/ravelune";  // a platform with a store page
  OpenExit();
  Wait(0.5f);
  for (int i = 0; i < 3; ++i) {
    TapAt(kExit + "/Content/BtnReview");
    Wait(0.3f);
  }
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[2], GooglePlayManager::Instance()->REVIEW_URL);
  EXPECT_TRUE(opened[0].starts_with("https://"));
  EXPECT_TRUE(Active(kExit));
  EXPECT_EQ(gm->sPopType, PopupName::kPopExit);
  TapAt(kExit + "/Content/BtnExit");
  Wait(0.1f);
  EXPECT_TRUE(engine::Platform::QuitRequested());
}

// The shipped desktop build has no store page: no REVIEW, and EXIT stays where it is.
TEST_F(DialogsTest, WithoutAStorePageTheExitDialogHasNoReview) {
  ASSERT_FALSE(GooglePlayManager::Instance()->HasStorePage());
  const engine::Vec2 exitAt = Object(kExit + "/Content/BtnExit")->rectTransform().anchoredPosition;
  OpenExit();
  Wait(0.5f);
  EXPECT_FALSE(Object(kExit + "/Content/BtnReview")->activeSelf());
  EXPECT_EQ(Object(kExit + "/Content/BtnExit")->rectTransform().anchoredPosition, exitAt);
  GooglePlayManager::Instance()->REVIEW_URL = "https://store.example/ravelune";
  PressBack();
  Wait(0.7f);
  ASSERT_FALSE(Active(kExit));
  OpenExit();
  Wait(0.5f);
  EXPECT_TRUE(Object(kExit + "/Content/BtnReview")->activeSelf()) << "shown again once there is a page";
}

TEST_F(DialogsTest, TheBackKeyResumesPauseClosesExitAndWaitsOnTheResetNotice) {
  Open(boardtest::kFive);
  TapAt("TopMenu/BtnPause");
  Wait(0.6f);
  PressBack();
  Wait(0.8f);
  EXPECT_FALSE(Active(kPause));
  EXPECT_EQ(gm->sPopType, "");
  Tap(0, 0);
  EXPECT_EQ(Marks()[0], "#....");  // play resumed

  OpenExit();
  Wait(0.5f);
  PressBack();
  Wait(0.7f);
  EXPECT_FALSE(Active(kExit));
  EXPECT_EQ(gm->sPopType, "");

  Object(kSet)->SetActive(true);
  Wait(0.9f);
  TapAt(kSet + "/Content/Resetall");
  Wait(0.6f);
  TapAt(kResetAll + "/Content/BtnYes");
  EXPECT_FALSE(Active(kResetAll));
  ASSERT_TRUE(Active(kResetAllEnd));
  EXPECT_EQ(gm->sPopType, PopupName::kResetAllEnd);
  Wait(4);
  PressBack();
  EXPECT_TRUE(Active(kResetAllEnd));
  EXPECT_FALSE(engine::Platform::QuitRequested());
}

// Under its box the pause dialog lists the desktop keys: each key beside its action, every text
// whole in its slot as the real fonts draw it and at least 12 pixels tall in the default window
// (0.625 pixels a unit; capitals stand 0.7 of the font size, Hangul 0.8), in both languages, and
// clear of the box's buttons.
TEST_F(DialogsTest, PauseListsTheKeysBesideTheirActionsInBothLanguages) {
  engine::test::RealFonts fonts;
  const engine::SystemLanguage before = engine::Platform::Language();
  Open(boardtest::kFive);
  const std::string keys = kPause + "/Content/Keys/";
  for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Korean}) {
    const bool korean = language == engine::SystemLanguage::Korean;
    SCOPED_TRACE(korean ? "Korean" : "English");
    const float tall = 12 / 0.625f / (korean ? 0.8f : 0.7f);
    engine::Platform::SetLanguage(language);
    TapAt("TopMenu/BtnPause");
    Wait(0.6f);
    ASSERT_TRUE(Active(kPause + "/Content/Keys"));
    const std::array<float, 4> card = Box(kPause + "/Content/Keys"), screen = Box(kPause + "/Dim");
    EXPECT_LE(card[3], Box(kPause + "/Content/BtnBack")[1]);
    EXPECT_TRUE(card[0] >= screen[0] && card[1] >= screen[1] && card[2] <= screen[2]);
    auto label = [&](const std::string& name) { return Object(keys + name)->GetComponent<engine::Text>(); };
    for (auto [key, action] : {std::pair{"KeysBoard", "ActionsBoard"}, {"KeysControls", "ActionsControls"}}) {
      engine::Text *k = label(key), *a = label(action);
      EXPECT_EQ(k->layout().lineCount, 5) << key;
      EXPECT_EQ(a->layout().lineCount, 5) << action;
      EXPECT_TRUE(k->layout().fits) << k->text;
      EXPECT_TRUE(a->layout().fits) << a->text;
      EXPECT_GE(k->shownFontSize(), tall) << key;
      EXPECT_GE(a->shownFontSize(), tall) << action;
      EXPECT_LE(Box(keys + key)[2], Box(keys + action)[0]) << key;
    }
    engine::Text* more = label("More");
    EXPECT_FALSE(more->text.empty());
    EXPECT_TRUE(more->layout().fits && more->layout().lineCount <= 2) << more->text;
    EXPECT_GE(more->shownFontSize(), tall);
    TapAt(kPause + "/Content/BtnBack");
    Wait(0.8f);
  }
  engine::Platform::SetLanguage(before);
}

// The notice counts dots for 2.5 s, then shows its box; QUIT is live once the box is in and the
// cloud has answered the reset's upload (here at once: nobody is signed in).
TEST_F(DialogsTest, TheResetNoticeCountsDotsThenOffersQuit) {
  PlayerPrefs::SetInt("iChapter", 3);
  OnTheMap();
  Object(kSet)->SetActive(true);
  Wait(0.9f);
  TapAt(kSet + "/Content/Resetall");
  Wait(0.6f);
  TapAt(kResetAll + "/Content/BtnYes");
  EXPECT_EQ(PlayerPrefs::GetInt("iChapter"), 1);
  auto* notice = Object(kResetAllEnd)->GetComponent<PopupResetAllEnd>();
  const std::vector<std::string> dots = {".", "..", "...", "....", "....."};
  for (const std::string& expected : dots) {
    EXPECT_EQ(notice->tDown->text, expected);
    Wait(0.5f);
  }
  EXPECT_FALSE(notice->tDown->gameObject()->activeSelf());
  TapAt(kResetAllEnd + "/Content/BtnYes");
  EXPECT_FALSE(engine::Platform::QuitRequested());  // the box is still coming in
  Wait(0.5f);
  EXPECT_TRUE(notice->QuitIsLive());
  TapAt(kResetAllEnd + "/Content/BtnYes");
  EXPECT_TRUE(engine::Platform::QuitRequested());
}

}  // namespace
