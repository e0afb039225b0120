// The game's start-up. Until the game's own lands here, the program can only show a scene file
// given with --scene (see scene_viewer.h).
#include "app/game_start.h"

#include <filesystem>

#include "app/scene_viewer.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/assets.h"
#include "game/play/direct_play.h"

namespace app {

bool StartGame(const Options& options, engine::World& world) {
  if (!options.sceneFile.empty()) {
    if (!ShowSceneFile(options.sceneFile, world)) return false;
    // --play opens a puzzle once the scene's start-up has run.
    if (options.play) ScheduleDirectPlay(options.play->chapter, options.play->stage, options.play->piece);
    return true;
  }
  engine::Log::Error("the game's scenes are not part of this build yet; show a scene file with --scene FILE");
  return false;
}

int CheckContent(const Options& options) {
  std::vector<std::string> files;
  if (!options.sceneFile.empty()) files.push_back(options.sceneFile);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPath("scenes"), ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  bool ok = true;
  for (const std::string& file : files)
    for (const auto& issue : engine::SceneManager::Validate(file)) {
      engine::Log::Error(issue.file + ": " + issue.objectPath + ": " + issue.message);
      ok = false;
    }
  if (ok) engine::Log::Info("content: " + std::to_string(files.size()) + " scene file(s) checked, no problem found");
  return ok ? 0 : 1;
}

}  // namespace app
