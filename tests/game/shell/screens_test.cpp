/*
 * Tests how screens replace each other and who receives the back key. The first test drives
 * ScreenMgr with plain pages. The BackKey tests build an object tree from kBackKeyRoutes with a
 * Probe at the end of each routed path, then set sPopType, bHowtoMode and bUpdateable on the
 * GameManager and press the key. A Probe only counts its calls; Receiver() turns the counts into
 * names and clears them, so it is read after a press to learn where that press went.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "game/progress/game_manager.h"
#include "game/shell/back_key.h"
#include "game/shell/game_screen.h"
#include "game/shell/screen_mgr.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using engine::GameObject;
using Id = ScreenMgr::ScreenId;

// A page standing in for the class named `kind`: the back key finds pages by that name.
class Probe : public GameScreen {
 public:
  // The pointer is into `kind`, so it is valid only until `kind` is changed or the probe is
  // destroyed.
  const char* TypeName() const override { return kind.c_str(); }
  void EscapeButton() override { ++backs; }
  std::string kind;
  int backs = 0;
};

TEST(ScreenMgr, RemembersTheScreenBeforeAndNeverHidesIt) {
  shell_test::Services svc;
  engine::World world;
  auto* screens = GameObject::Create("ScreenMgr")->AddComponent<ScreenMgr>();
  std::map<Id, GameScreen*> page;
  for (Id id : {Id::Start, Id::Main, Id::Play}) {
    GameObject* object = GameObject::Create("Page" + std::to_string(static_cast<int>(id)));
    object->SetActive(false);
    page[id] = object->AddComponent<GameScreen>();
    page[id]->id = id;
    // The pages are registered by hand, and Fail is left out on purpose for the lookup of an
    // unknown id below.
    screens->screens.push_back(page[id]);
  }
  EXPECT_EQ(screens->ActiveScreen, nullptr);
  EXPECT_EQ(screens->sBeforeId, Id::Start);

  // Two changes in a row: after the second, the active page is Play and the remembered one is
  // Main, the page that was active just before.
  screens->ShowScreenById(Id::Main, false, 0.5f);
  screens->ShowScreenById(Id::Play, false, 0.5f);
  EXPECT_EQ(screens->ActiveScreen, page[Id::Play]);
  EXPECT_EQ(screens->sBeforeId, Id::Main);
  EXPECT_TRUE(page[Id::Main]->gameObject()->activeSelf()) << "each page removes itself";

  screens->ShowScreenById(Id::Play, false, 0.5f);  // already shown: nothing changes
  EXPECT_EQ(screens->sBeforeId, Id::Main);

  screens->ShowScreenById(Id::Main, false, 0.5f);
  EXPECT_EQ(screens->sBeforeId, Id::Play);
  EXPECT_EQ(screens->GetScreenInfo(Id::Fail), nullptr);
  // An id without a page leaves the active screen as it was and logs a warning with the number of
  // the id, 10 for Fail.
  screens->ShowScreenById(Id::Fail, false, 0.5f);
  EXPECT_EQ(screens->ActiveScreen, page[Id::Main]);
  EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, "no screen with id 10"));
}

// The two roots with a probe at every routed path (inactive, as popups usually are), an active
// full screen, and the game state with the back key live.
class BackKey : public ::testing::Test {
 protected:
  void SetUp() override {
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    screens = GameObject::Create("ScreenMgr")->AddComponent<ScreenMgr>();
    for (const char* root : {"Popup", "Screen"}) GameObject::Create("UIResolution", GameObject::Create(root));
    for (const BackKeyRoute& route : kBackKeyRoutes) {
      GameObject* at = world.FindByPath(std::string(route.root) + "/UIResolution");
      std::string path = route.path;
      // Walks the path below its first segment, which already exists. For "UIResolution/PopupLock"
      // the slash is at 12, so start is 13 and the name runs to the end. A path without a slash
      // gives npos + 1, which wraps to 0, and the loop does not run.
      for (size_t start = path.find('/') + 1, slash; start != 0; start = slash + 1) {
        slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // An object that is already there is reused, so routes with a common parent share it
        // instead of getting a second one of the same name.
        GameObject* next = at->Find(name);
        at = next ? next : GameObject::Create(name, at);
        if (slash == std::string::npos) break;
      }
      popup[route.popType] = Attach(at, route.component);
      at->SetActive(false);
    }
    // MainScreen is not created by name here: it has to come from a route whose path leads through
    // it, so this lookup must follow the loop.
    mapScreen = Attach(world.FindByPath("Screen/UIResolution/MainScreen"), "MainScreen");
    mapScreen->id = Id::Main;
    screens->ShowScreen(mapScreen);
    shell_test::Frames(world, 1);  // the game state's start-up
    gm->bUpdateable = true;
  }

  static Probe* Attach(GameObject* object, const std::string& kind) {
    auto* probe = object->AddComponent<Probe>();
    probe->kind = kind;
    return probe;
  }

  // Who received the back key since the last call: a popup name, "screen" or "".
  std::string Receiver() {
    // Several receivers are joined, for example "Pause+PopupSet", so a key delivered twice fails
    // the comparison with a single name. The comma operator keeps the reset of the counter under
    // the same `if`, and the reset keeps one press from showing up in the next call.
    std::string who;
    for (auto& [name, probe] : popup)
      if (probe->backs) who += (who.empty() ? "" : "+") + name, probe->backs = 0;
    if (mapScreen->backs) who += (who.empty() ? "" : "+") + std::string("screen"), mapScreen->backs = 0;
    return who;
  }

  shell_test::Services svc;
  engine::World world;
  GameManager* gm = nullptr;
  ScreenMgr* screens = nullptr;
  std::map<std::string, Probe*> popup;
  Probe* mapScreen = nullptr;
};

TEST_F(BackKey, RoutesByPopupNameOrToTheActiveScreen) {
  struct Case {
    const char* popType;
    bool howtoMode;
    const char* receiver;
  };
  const Case cases[] = {
      {"PopExit", false, "PopExit"},
      {"PopupOpenChapter", false, "PopupOpenChapter"},
      {"Pause", false, "Pause"},
      {"StoryView", false, "StoryView"},
      {"ListView", false, "ListView"},
      {"Lock", false, "Lock"},
      {"IntroStory", false, "IntroStory"},
      {"PopupSet", false, "PopupSet"},
      {"", false, "screen"},
      {"Pause", true, "Pause"},  // a routed popup still gets it during the tutorial
      {"", true, ""},            // the tutorial swallows it
      {"MainHelp", false, ""},   // any other name swallows it
      {"Howto", false, ""},
      {"ResetAllEnd", false, ""},
      {"Set", false, ""},
      {"pause", false, ""},  // names are exact
  };
  for (const Case& c : cases) {
    gm->sPopType = c.popType;
    gm->bHowtoMode = c.howtoMode;
    shell_test::PressBack(world);
    EXPECT_EQ(Receiver(), c.receiver) << "sPopType \"" << c.popType << "\", bHowtoMode " << c.howtoMode;
  }
}

TEST_F(BackKey, DeadUntilTheTitleHasBeenShown) {
  gm->bUpdateable = false;
  // The loop ends with sPopType at "Pause", which is why the first press after the key comes alive
  // is expected there.
  for (const char* popType : {"", "Pause"}) {
    gm->sPopType = popType;
    shell_test::PressBack(world);
    EXPECT_EQ(Receiver(), "");
  }
  gm->bUpdateable = true;
  shell_test::PressBack(world);
  EXPECT_EQ(Receiver(), "Pause");
  shell_test::Frames(world, 3);  // a held or released key is not a new press
  EXPECT_EQ(Receiver(), "");
}

TEST_F(BackKey, MissingPopupIsReportedAndNothingElseGetsTheKey) {
  GameObject::Destroy(world.FindByPath("Popup/UIResolution/PopupLock"));
  // Receiver() reads each probe in the map, so the entry of the destroyed popup has to go before
  // the next call.
  popup.erase("Lock");
  shell_test::Frames(world, 1);
  gm->sPopType = "Lock";
  shell_test::PressBack(world);
  EXPECT_EQ(Receiver(), "");
  EXPECT_TRUE(svc.log.Contains(engine::LogLevel::Warning, "back key: no PopupLock at Popup/UIResolution/PopupLock"));
}

}  // namespace
