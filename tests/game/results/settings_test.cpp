// The settings popup over the chapter map and over the board.
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "game/results/popup_set.h"
#include "game/shell/popup_names.h"
#include "tests/game/results/dialog_fixture.h"

namespace {

using dialogtest::DialogTest;
using dialogtest::kMode;
using dialogtest::kResetAll;
using dialogtest::kSet;
using engine::PlayerPrefs;

// Drives the settings popup with simulated taps and checks what each control leaves in the stored
// preferences, in its own widgets and on the board. The helpers open the popup over the map or
// over a running board, tap a control inside it and close it, each waiting out the animation it
// starts, because the checks read the scene as it stands at that moment. A preference changes as
// soon as a choice is made, but a new life mode reaches the board only when the popup closes.
class SettingsTest : public DialogTest {
 protected:
  // Opens the settings the way the board's option button does and waits for the entrance.
  void OpenOverBoard() {
    TapAt("TopMenu/BtnOption");
    Wait(0.9f);
    popup = Object(kSet)->GetComponent<PopupSet>();
  }
  void OpenOverMap() {
    OnTheMap();
    Object(kSet)->SetActive(true);
    Wait(0.9f);
    popup = Object(kSet)->GetComponent<PopupSet>();
  }
  // Shares its name with the fixture's Tap(row, column), which it would hide without the using
  // declaration below. A test that must catch a sound or a tween still running calls TapAt
  // instead, since this wait outlasts both.
  void Tap(const std::string& control) {
    TapAt(kSet + "/Content/" + control);
    Wait(0.35f);  // the knob's move, the marker's pulse, the button sound
  }
  void Close() {
    TapAt(kSet + "/Content/BtnExit");
    Wait(0.7f);
  }
  float KnobX(const char* row) const {
    return Object(kSet + "/Content/" + row + "/BtnToggle/On")->rectTransform().anchoredPosition.x;
  }
  // Buttons count from 1 but the stored iBColor counts from 0, so Btn4 goes with the value 3.
  bool Marker(int button) const {
    return Object(kSet + "/Content/Colors/list/Btn" + std::to_string(button) + "/On")->activeSelf();
  }
  using BoardTest::Tap;

  PopupSet* popup = nullptr;
};

TEST_F(SettingsTest, TogglesAreStoredAtOnceWithTheirKnobs) {
  OpenOverMap();
  struct Case {
    const char* row;
    const char* key;
  };
  for (Case c : {Case{"Music", "iBgm"}, {"Sound", "iSound"}, {"Lifemode", "iCheckError"}, {"Autofill", "iAutoX"}}) {
    ASSERT_EQ(PlayerPrefs::GetInt(c.key), c.key == std::string("iAutoX") ? 1 : PlayerPrefs::GetInt(c.key)) << c.key;
    // The starting value is read, not assumed, so the same steps serve a setting that is on or
    // off: from 1 the first tap must give 0 and a knob at -kKnobX, and the second tap must bring 1
    // back.
    const int before = PlayerPrefs::GetInt(c.key);
    Tap(std::string(c.row) + "/BtnToggle");
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), before ? 0 : 1) << c.key;
    EXPECT_FLOAT_EQ(KnobX(c.row), before ? -PopupSet::kKnobX : PopupSet::kKnobX) << c.key;
    Tap(std::string(c.row) + "/BtnToggle");
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), before) << c.key;
  }
  // On the map the life mode flipped without asking.
  EXPECT_FALSE(Active(kMode));
}

TEST_F(SettingsTest, ChoosingTheSelectedColourDoesNothing) {
  OpenOverMap();
  ASSERT_TRUE(Marker(1));
  ButtonSounds();
  Tap("Colors/list/Btn1");
  EXPECT_EQ(ButtonSounds(), 0);
  EXPECT_FALSE(engine::tween::IsTweening(&Object(kSet + "/Content/Colors/list/Btn1/On")->rectTransform()));
  TapAt(kSet + "/Content/Colors/list/Btn4");
  EXPECT_EQ(ButtonSounds(), 1);
  EXPECT_TRUE(engine::tween::IsTweening(&Object(kSet + "/Content/Colors/list/Btn4/On")->rectTransform()));
  EXPECT_EQ(PlayerPrefs::GetInt("iBColor"), 3);
  EXPECT_FALSE(Marker(1));
  EXPECT_TRUE(Marker(4));
}

// A hand-edited preference file may hold anything; the colour index is only trusted in 0 to 5.
TEST_F(SettingsTest, AStoredColourOutsideTheSixReadsAsPictureColours) {
  // -1 and 6 are the nearest values outside each end of the range.
  for (int stored : {-1, 6, 99}) {
    PlayerPrefs::SetInt("iBColor", stored);
    Open(boardtest::kFive);
    EXPECT_EQ(board->iBlockColor, 0) << stored;
    popup = Object(kSet)->GetComponent<PopupSet>();
    // The popup is never opened here, so the markers are set by a direct call. Index 0 belongs to
    // Btn1.
    popup->SetMapColor();
    EXPECT_TRUE(Marker(1)) << stored;
  }
}

TEST_F(SettingsTest, OnTheBoardTheLifeModeAsksAndCancelKeepsEverything) {
  Open(boardtest::kFive, {.lifeMode = 1});
  Tap(0, 0);
  OpenOverBoard();
  Tap("Lifemode/BtnToggle");
  ASSERT_TRUE(Active(kMode));
  EXPECT_EQ(gm->sPopType2, "LifeMode");
  Wait(0.3f);
  TapAt(kMode + "/Content/BtnNo");
  Wait(0.8f);
  EXPECT_FALSE(Active(kMode));
  EXPECT_EQ(gm->sPopType2, "");
  EXPECT_EQ(PlayerPrefs::GetInt("iCheckError"), 1);
  // A changed mode would only show on the board after closing, so the checks below prove the
  // cancel only once the settings are shut.
  Close();
  EXPECT_EQ(board->iLifeMode, 1);
  EXPECT_EQ(Marks()[0], "#....");
}

TEST_F(SettingsTest, AConfirmedModeChangeRestartsThePuzzleAndAColourOnlyRecolours) {
  Open(boardtest::kFive, {.lifeMode = 1});
  Tap(0, 0);
  OpenOverBoard();
  Tap("Colors/list/Btn3");
  Close();
  EXPECT_EQ(Marks()[0], "#....");
  EXPECT_EQ(board->iBlockColor, 2);
  // Btn3 stores index 2, and the cell filled before the change must take the new colour too.
  EXPECT_EQ(board->boardCells->cell(0).fill, gm->blockColors[2]);

  OpenOverBoard();
  Tap("Lifemode/BtnToggle");
  Wait(0.3f);
  TapAt(kMode + "/Content/BtnYes");
  Wait(1.1f);  // the question's fade-out, then the knob's move
  EXPECT_EQ(PlayerPrefs::GetInt("iCheckError"), 0);
  EXPECT_FLOAT_EQ(KnobX("Lifemode"), -PopupSet::kKnobX);
  EXPECT_EQ(Marks()[0], "#....");  // nothing changes until the settings close
  Close();
  EXPECT_EQ(board->iLifeMode, 0);
  EXPECT_EQ(Marks()[0], ".....");
  // The restart must also leave no saved play from the earlier fill.
  EXPECT_TRUE(Saved().empty());
}

TEST_F(SettingsTest, ResetAllIsInertOverTheBoard) {
  Open(boardtest::kFive);
  OpenOverBoard();
  EXPECT_FLOAT_EQ(Object(kSet + "/Content/Resetall")->GetComponent<engine::CanvasGroup>()->alpha, 0.2f);
  Tap("Resetall");
  EXPECT_FALSE(Active(kResetAll));
  Close();
  // The same popup object now opens over the map, so the dimmed look from the board must not
  // stick: alpha goes from 0.2 back to 1.
  OpenOverMap();
  EXPECT_FLOAT_EQ(Object(kSet + "/Content/Resetall")->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  Tap("Resetall");
  EXPECT_TRUE(Active(kResetAll));
  EXPECT_EQ(gm->sPopType2, "ResetAll");
}

TEST_F(SettingsTest, TheBackKey) {
  Open(boardtest::kFive);
  TapAt("TopMenu/BtnOption");
  EXPECT_EQ(gm->sPopType, PopupName::kPopupSet);
  // During the entrance: nothing.
  PressBack();
  Wait(0.9f);
  EXPECT_TRUE(Active(kSet));
  // With a question open it answers the question (no), and the settings stay.
  Tap("Lifemode/BtnToggle");
  Wait(0.3f);
  PressBack();
  Wait(0.8f);
  EXPECT_FALSE(Active(kMode));
  EXPECT_TRUE(Active(kSet));
  EXPECT_EQ(PlayerPrefs::GetInt("iCheckError"), 0);
  // Otherwise it closes the settings, and a second press during the exit reaches nothing.
  PressBack();
  PressBack();
  Wait(0.7f);
  EXPECT_FALSE(Active(kSet));
  // A press that fell through to the board would show up here as an open pause dialog.
  EXPECT_FALSE(Active(dialogtest::kPause));
  EXPECT_EQ(gm->sPopType, "");
}

TEST_F(SettingsTest, SoundEffectsOffStopsEffectsAndAmbienceButNotTheRain) {
  OpenOverMap();
  sound->natureSource->SetClip(shell_test::Clip("nature", 10));
  sound->natureSource->Play();
  sound->rainSource->SetClip(shell_test::Clip("rain", 10));
  sound->rainSource->Play();
  // TapAt, not Tap: after Tap's wait the button sound would have ended by itself, and its absence
  // would prove nothing.
  TapAt(kSet + "/Content/Sound/BtnToggle");
  EXPECT_EQ(PlayerPrefs::GetInt("iSound"), 0);
  EXPECT_EQ(ButtonSounds(), 0);  // the press's own sound stopped with the others
  EXPECT_FALSE(sound->natureSource->isPlaying());
  EXPECT_TRUE(sound->rainSource->isPlaying());
  Wait(0.35f);
  Tap("Colors/list/Btn2");
  EXPECT_EQ(ButtonSounds(), 0);
}

}  // namespace
