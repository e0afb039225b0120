#pragma once
// The chapter map in the headless engine: the map's scene files with the screens and dialogs it
// opens, the game's own chapters, stored progress set up front, and a fixed 1/30 s clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/gfx/picture.h"
#include "engine/platform/player_prefs.h"
#include "game/progress/content_versions.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/browser/list_view.h"
#include "game/browser/main_screen.h"
#include "game/browser/popup_main_help.h"
#include "game/catalogue/picross_mgr.h"
#include "game/progress/game_manager.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"
#include "tests/game/shell/shell_fixture.h"

namespace maptest {

using Id = ScreenMgr::ScreenId;

// Stored progress of a player who has seen the intro story and the first help pages.
struct Progress {
  int chapter = 1;     // "iChapter"
  int cleared = 0;     // clear slots 0 .. cleared-1 of the progress chapter are "1"
  int popIntro = 1;    // "iPopIntro"
  int popHowMain = 1;  // "iPopHowMain"
  int popHow2 = 0;     // "iPopHow2"
  int popHow3 = 0;     // "iPopHow3"
  int viewed = 0;      // viewed chapter; 0: the progress chapter (10 when it is 11)
};

class MapTest : public ::testing::Test {
 protected:
  void Start(Progress p = {}) {
    if (!engine::Pictures::HasLoader()) engine::Pictures::SetLoader(std::make_unique<engine::SdlPictureLoader>());
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt("iGameNum", 3);  // not a first start
    PlayerPrefs::SetInt(kContentVersionKey, LoadContentVersions().Current());  // progress made on this content
    PlayerPrefs::SetInt("iSound", 1);
    PlayerPrefs::SetInt("iBgm", 1);
    PlayerPrefs::SetInt("iChapter", p.chapter);
    PlayerPrefs::SetInt("iPopIntro", p.popIntro);
    PlayerPrefs::SetInt("iPopHowMain", p.popHowMain);
    PlayerPrefs::SetInt("iPopHow1", 0);
    PlayerPrefs::SetInt("iPopHow2", p.popHow2);
    PlayerPrefs::SetInt("iPopHow3", p.popHow3);
    std::string clear;
    for (int k = 0; k < 280; ++k) clear += std::string(k ? "," : "") + (k < p.cleared ? "1" : "0");
    PlayerPrefs::SetString("sClearInfo", clear);
    std::vector<engine::SceneIssue> issues;
    world.scenes().Instantiate(RAVELUNE_TEST_DIR "/game/browser/map_scene.json", &issues);
    for (const auto& issue : issues) ADD_FAILURE() << issue.file << " " << issue.objectPath << ": " << issue.message;
    gm = GameManager::Instance();
    sound = SoundMgr::Instance();
    for (const char* name : {"basic_button", "New Step", "Successful End", "New_Chapter"})
      sound->efxClips.push_back(shell_test::Clip(name, 0.5f));
    world.Step(kFrame);
    catalogue = Picross::PicrossMgr::Instance();
    screens = ScreenMgr::Instance();
    map = world.FindByPath("Screen/UIResolution/MainScreen")->GetComponent<MainScreen>();
    list = world.FindByPath("Screen/UIResolution/MainScreen/Content/ListView")->GetComponent<ListView>();
    help = world.FindByPath("Popup/UIResolution/PopupMainHelp")->GetComponent<PopupMainHelp>();
    Wait(GameManager::kTitleDelay + 0.1f);  // the title (a stand-in) is up
    gm->iChapter = p.viewed ? p.viewed : std::min(p.chapter, 10);
    catalogue->SetActiveChapter();
    screens->ShowScreenById(Id::Main, false, 0.5f);
    Wait(map->fAniScene + 0.1f);
  }

  void Wait(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Step(kFrame);
  }
  engine::GameObject* Object(const std::string& path) const {
    engine::GameObject* found = world.FindByPath(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  engine::GameObject* MapPart(const std::string& path) const {
    return Object("Screen/UIResolution/MainScreen/" + path);
  }
  engine::GameObject* ListPart(const std::string& path) const { return MapPart("Content/ListView/BgList/" + path); }
  engine::Vec2 Centre(engine::GameObject* object) const {
    engine::Vec2 corners[4];
    object->rectTransform().GetCanvasCorners(corners);
    return (corners[0] + corners[2]) / 2;
  }
  void Tap(engine::GameObject* object) {
    engine::Vec2 at = Centre(object);
    input().PointerDown(at);
    world.Step(kFrame);
    input().PointerUp(at);
    world.Step(kFrame);
  }
  // A drag across the map or the list, dx design units sideways, over a few frames.
  void Drag(engine::Vec2 from, float dx) {
    input().PointerDown(from);
    world.Step(kFrame);
    for (int k = 1; k <= 4; ++k) {
      input().PointerMove({from.x + dx * k / 4, from.y});
      world.Step(kFrame);
    }
    input().PointerUp({from.x + dx, from.y});
    world.Step(kFrame);
  }
  void PressBack() { shell_test::PressBack(world); }
  engine::PointerInput& input() { return world.Get<engine::PointerInput>(); }

  bool Shown(engine::GameObject* object) const { return object && object->activeInHierarchy(); }
  float Fill(int bar) const { return map->imgFill[bar - 1]->fillAmount; }
  bool BoxOpen(int box) const { return map->goOpen[box - 1]->activeSelf(); }
  bool Ring(int step) const { return map->goSel[step - 1]->gameObject()->activeSelf(); }

  // Marks clear slot k as cleared in the game state and the catalogue, as the board does.
  void ClearSlot(int slot) {
    gm->clearInfoList[slot] = "1";
    catalogue->ResetNewChapterClearIdx(engine::PlayerPrefs::GetInt("iChapter"));
  }
  // Opens the list with the Puzzle button and lets it finish its entrance.
  void OpenList() {
    Tap(MapPart("Content/Ui2/BtnPuzzle"));
    Wait(list->fAniScene + 0.1f);
  }
  // Comes back from the board to the map as the clear screen does, after a clear when newClear.
  void ComeBackFromPlay(bool newClear) {
    if (map->gameObject()->activeSelf()) map->GotoPlayScreen();
    screens->ShowScreenById(Id::Play, false, 0.5f);
    Wait(1.2f);
    gm->bCompleteStage = newClear;
    screens->ShowScreenById(Id::Main, false, 0.5f);
  }

  static constexpr float kFrame = shell_test::kFrame;
  shell_test::Services svc;
  engine::World world;
  GameManager* gm = nullptr;
  Picross::PicrossMgr* catalogue = nullptr;
  ScreenMgr* screens = nullptr;
  MainScreen* map = nullptr;
  ListView* list = nullptr;
  PopupMainHelp* help = nullptr;
  SoundMgr* sound = nullptr;

  // How many effect players are playing the named effect now.
  int Playing(const std::string& effect) const {
    int n = 0;
    for (engine::AudioSource* s : sound->efxSources) n += s->isPlaying() && s->clip() && s->clip()->name == effect;
    return n;
  }
};

}  // namespace maptest
