#pragma once
// The board with every dialog of the main scene, the back key, audible button sounds and the
// chapter map's stand-in, for the settings, dialog and tutorial tests.
#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/shell/sound_mgr.h"
#include "tests/game/play/board_fixture.h"
#include "tests/game/shell/shell_fixture.h"

namespace dialogtest {

class DialogTest : public boardtest::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    gm->bUpdateable = true;
    sound = SoundMgr::Instance();
    for (const char* name : {"basic_button", "Fail7"}) sound->efxClips.push_back(shell_test::Clip(name, 0.2f));
    sound->Initialize();
    Wait(1.0f);  // the game manager shows the title first
  }

  // Button sounds that started since the last call (each lasts 0.2 s, so Wait between presses).
  int ButtonSounds() {
    int playing = 0;
    for (engine::AudioSource* source : sound->efxSources)
      playing += source->isPlaying() && source->clip() && source->clip()->name == "basic_button";
    return playing;
  }

  bool Active(const std::string& path) const { return Object(path)->activeInHierarchy(); }

  // The canvas rectangle of an object: left, bottom, right, top.
  std::array<float, 4> Box(const std::string& path) const {
    engine::Vec2 c[4];
    Object(path)->rectTransform().GetCanvasCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
  }
  static bool Overlap(std::array<float, 4> a, std::array<float, 4> b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  }

  // Shows the chapter map's stand-in as the active screen (the board stays hidden).
  void OnTheMap() {
    board->gameObject()->SetActive(false);
    screens->ShowScreenById(ScreenMgr::ScreenId::Main, false, 0.5f);
  }

  SoundMgr* sound = nullptr;
};

inline const std::string kSet = "/Popup/UIResolution/PopupSet";
inline const std::string kPause = "/Popup/UIResolution/PopupPause";
inline const std::string kMode = "/Popup/UIResolution/PopupMode";
inline const std::string kResetAll = "/Popup/UIResolution/PopupResetAll";
inline const std::string kResetAllEnd = "/Popup/UIResolution/PopupResetAllEnd";
inline const std::string kExit = "/Popup/UIResolution/PopupExit";

}  // namespace dialogtest
