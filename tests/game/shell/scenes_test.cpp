// The game's scene files: they load without a problem, every file is part of a scene, and the
// main scene holds every screen and dialog where the code looks for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_files.h"
#include "engine/platform/assets.h"
#include "game/shell/back_key.h"
#include "game/shell/game_screen.h"
#include "game/shell/scene_names.h"
#include "game/shell/screen_mgr.h"
#include "services/house_ads.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

fs::path SceneFolder() { return fs::path(RAVELUNE_SOURCE_DIR) / "assets/scenes"; }
fs::path SceneFile(const char* name) { return SceneFolder() / (std::string(name) + ".json"); }

// Validate() reports what is wrong inside a file, while ReadSceneFiles() lists the files a top
// scene pulls in. The union of those lists is then compared with the folder, so a scene file that
// nothing includes fails the test even if it would load.
TEST(SceneFiles, EveryFileLoadsCleanAndBelongsToAScene) {
  engine::SetAssetRoot(SceneFolder().parent_path());  // pictures and clips are looked for there
  std::set<std::string> reached;
  std::vector<fs::path> tops;
  for (const char* scene : kGameScenes) tops.push_back(SceneFile(scene));
  // The desktop ads draw their own overlay from a file of their own.
  tops.push_back(SceneFolder().parent_path() / services::HouseAds::kViewScene);
  for (const fs::path& top : tops) {
    // ADD_FAILURE does not end the test, so one run lists the issues of all the top files and
    // still goes on to look for unused ones.
    for (const engine::SceneIssue& issue : engine::SceneManager::Validate(top.string()))
      ADD_FAILURE() << issue.file << ": " << issue.objectPath << ": " << issue.message;
    // The keys are matched as text against normalised paths below, so both sides need the same
    // form: "scenes/../scenes/a.json" would not match "scenes/a.json".
    for (const auto& [key, file] : engine::ReadSceneFiles(top).files) reached.insert(key);
  }
  // The iterator does not enter subfolders, so only .json files lying directly in assets/scenes
  // have to be reached.
  for (const auto& entry : fs::directory_iterator(SceneFolder())) {
    if (entry.path().extension() != ".json") continue;
    EXPECT_TRUE(reached.contains(entry.path().lexically_normal().string()))
        << entry.path() << " is included by neither scene";
  }
}

TEST(SceneFiles, MainSceneHoldsEveryPageWhereTheGameLooksForIt) {
  shell_test::Services svc;
  engine::World world;
  ASSERT_TRUE(world.scenes().LoadScene(kMainScene));

  // A missing object ends the whole test, since the following lines use the pointer. A missing
  // component only records a failure, and the loop goes on to the next route.
  for (const BackKeyRoute& route : kBackKeyRoutes) {
    engine::GameObject* root = world.FindRoot(route.root);
    ASSERT_NE(root, nullptr) << route.root << " must be an active root";
    engine::GameObject* page = root->Find(route.path);
    ASSERT_NE(page, nullptr) << route.root << "/" << route.path;
    bool found = false;
    for (engine::Component* c : page->components()) found |= std::string(c->TypeName()) == route.component;
    EXPECT_TRUE(found) << route.root << "/" << route.path << " has no " << route.component;
  }

  // Every screen and dialog of the game, with its component.
  const std::pair<const char*, const char*> pages[] = {
      {"Screen/UIResolution/StartScreen", "StartScreen"},
      {"Screen/UIResolution/MainScreen", "MainScreen"},
      {"Screen/UIResolution/PlayScreen", "PlayScreen"},
      {"Screen/UIResolution/CompleteScreen", "CompleteScreen"},
      {"Screen/UIResolution/FailScreen", "FailScreen"},
      {"Popup/UIResolution/PopupHowtoGame", "PopupHowtoGame"},
      {"Popup/UIResolution/PopupMainHelp", "PopupMainHelp"},
      {"Popup/UIResolution/PopupMode", "PopupMode"},
      {"Popup/UIResolution/PopupResetAll", "PopupResetAll"},
      {"Popup/UIResolution/PopupResetAllEnd", "PopupResetAllEnd"},
  };
  for (const auto& [path, kind] : pages) {
    engine::GameObject* page = world.FindByPath(path);
    ASSERT_NE(page, nullptr) << path;
    bool found = false;
    // TypeName() returns a const char*, and so is kind. Without the std::string this would compare
    // two addresses instead of the text.
    for (engine::Component* c : page->components()) found |= std::string(c->TypeName()) == kind;
    EXPECT_TRUE(found) << path << " has no " << kind;
  }

  // The screens the game shows through the manager.
  ScreenMgr* screens = ScreenMgr::Instance();
  ASSERT_NE(screens, nullptr);
  using Id = ScreenMgr::ScreenId;
  // Setting is looked up by id alone, as the table above has no path for it.
  for (Id id : {Id::Start, Id::Main, Id::Play, Id::Complete, Id::Fail, Id::Setting})
    EXPECT_NE(screens->GetScreenInfo(id), nullptr) << "no page with id " << static_cast<int>(id);
  EXPECT_EQ(screens->GetScreenInfo(Id::Start)->name(), "StartScreen");
}

}  // namespace
