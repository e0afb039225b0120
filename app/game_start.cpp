// Until the game's own start-up lands here, the program shows a scene file given with --scene,
// and logs the clicks of its buttons so scripted runs can be checked.
#include "app/game_start.h"

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/ui/button.h"
#include "game/play/direct_play.h"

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
    engine::Log::Error("the game's scenes are not part of this build yet; show a scene file with --scene FILE");
    return false;
  }
  std::vector<engine::SceneIssue> issues;
  std::vector<engine::GameObject*> roots = world.scenes().Instantiate(options.sceneFile, &issues);
  if (!issues.empty() || roots.empty()) {
    if (roots.empty() && issues.empty()) engine::Log::Error(options.sceneFile + ": the scene holds no object");
    return false;
  }
  for (engine::GameObject* root : roots) LogClicks(root);
  if (options.play) ScheduleDirectPlay(options.play->chapter, options.play->stage, options.play->piece);
  return true;
}

int CheckContent(const Options& options) {
  std::vector<std::string> files;
  if (!options.sceneFile.empty()) files.push_back(options.sceneFile);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPath("scenes"), ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  bool ok = true;
  for (const std::string& file : files) ok = ReportIssues(engine::SceneManager::Validate(file)) && ok;
  if (ok) engine::Log::Info("content: " + std::to_string(files.size()) + " scene file(s) checked, no problem found");
  return ok ? 0 : 1;
}

}  // namespace app
