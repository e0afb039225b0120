// The game starts from its splash scene. With --scene FILE the program shows that scene file
// instead, and logs the clicks of its buttons so scripted runs can be checked.
#include "app/game_start.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/ui/button.h"
#include "game/play/direct_play.h"
#include "game/shell/scene_names.h"
#include "services/folder_play_games.h"

namespace app {
namespace {

void LogClicks(engine::GameObject* root) {
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
    std::string path = button->gameObject()->Path();
    button->onClick.AddListener([path] { engine::Log::Info("click " + path); });
  }
}

bool ReportIssues(const std::vector<engine::SceneIssue>& issues) {
  for (const auto& issue : issues)
    engine::Log::Error(issue.file + ": " + issue.objectPath + ": " + issue.message);
  return issues.empty();
}

}  // namespace

bool StartGame(const Options& options, engine::World& world) {
  if (options.sceneFile.empty()) {
    if (!options.cloudDir.empty()) services::SetPlayGamesPlatform(std::make_shared<services::FolderPlayGames>(options.cloudDir));
    if (!world.scenes().LoadScene(kSplashScene)) return false;
  } else {
    std::vector<engine::SceneIssue> issues;
    std::vector<engine::GameObject*> roots = world.scenes().Instantiate(options.sceneFile, &issues);
    if (!issues.empty() || roots.empty()) {
      if (roots.empty() && issues.empty()) engine::Log::Error(options.sceneFile + ": the scene holds no object");
      return false;
    }
    for (engine::GameObject* root : roots) LogClicks(root);
  }
  if (options.play) ScheduleDirectPlay(options.play->chapter, options.play->stage, options.play->piece);
  return true;
}

int CheckContent(const Options& options) {
  // The other scene files are parts of the game's scenes and are checked through their includes.
  std::vector<std::string> files;
  if (!options.sceneFile.empty()) files.push_back(options.sceneFile);
  for (const char* scene : kGameScenes) files.push_back(engine::AssetPath(std::string("scenes/") + scene + ".json").string());
  bool ok = true;
  for (const std::string& file : files) ok = ReportIssues(engine::SceneManager::Validate(file)) && ok;
  if (ok) engine::Log::Info("content: " + std::to_string(files.size()) + " scene file(s) checked, no problem found");
  return ok ? 0 : 1;
}

}  // namespace app
