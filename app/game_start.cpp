// The game's start-up: the splash scene, which hands over to the main scene. With --scene FILE
// the program shows that scene file instead (see scene_viewer.h).
#include "app/game_start.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/max_split_check.h"
#include "app/picture_check.h"
#include "app/scene_viewer.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/gfx/picture.h"
#include "engine/platform/assets.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/resources.h"
#include "engine/sdl/message_box.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "game/catalogue/catalogue_loader.h"
#include "game/play/direct_play.h"
#include "game/shell/scene_names.h"
#include "services/folder_play_games.h"
#include "services/house_ads.h"

namespace app {

namespace {

constexpr const char* kPrefsFile = "prefs.json";

services::HouseAdMode HouseAdModeOf(AdsMode mode) {
  switch (mode) {
    case AdsMode::None:
      return services::HouseAdMode::None;
    case AdsMode::Failing:
      return services::HouseAdMode::Failing;
    case AdsMode::Rewarded:
      return services::HouseAdMode::Rewarded;
    case AdsMode::House:
      break;
  }
  return services::HouseAdMode::House;
}

// Two games on one folder would overwrite each other's progress: the second one leaves at once,
// before it has written anything. The lock lasts until the program ends.
bool LockDataFolder(const Options& options) {
  static std::unique_ptr<engine::DataFolderLock> held;
  static std::filesystem::path heldFolder;
  const std::filesystem::path folder = engine::DataDir();
  if (held && heldFolder == folder) return true;
  engine::DataFolderLock::Outcome outcome;
  std::string error;
  auto lock = engine::DataFolderLock::Acquire(folder, outcome, error);
  auto refuse = [&](const char* title, const std::string& text) {
    engine::Log::Error(text);
    if (!options.headless) engine::ShowErrorBox(title, text);
    return false;
  };
  if (outcome == engine::DataFolderLock::Outcome::HeldByAnother)
    return refuse("Ravelune is already running", "Ravelune is already running with the data folder " + folder.string() +
                                                     ". Close that game first; this one ends without saving anything.");
  if (outcome == engine::DataFolderLock::Outcome::Unusable)
    return refuse("Ravelune cannot lock its data folder",
                  "Ravelune cannot lock its data folder " + folder.string() + ": " + error +
                      ". Remove that file when no other game runs; this one ends without saving anything.");
  if (!lock) engine::Log::Warning("data folder " + folder.string() + " is not locked: " + error);
  held = std::move(lock);
  heldFolder = folder;
  return true;
}
// The scene files of the game itself; the others are parts of them, checked through their includes.
std::vector<std::string> GameSceneFiles() {
  std::vector<std::string> files;
  for (const char* scene : kGameScenes)
    files.push_back(engine::AssetPath(std::string("scenes/") + scene + ".json").string());
  files.push_back(engine::AssetPath(services::HouseAds::kViewScene).string());
  return files;
}

// A damaged scene would leave the window on the logo or give a half-working game: refuse to
// start, naming the file.
bool GameScenesAreWhole(const Options& options) {
  for (const std::string& file : GameSceneFiles()) {
    const std::vector<engine::SceneIssue> issues = engine::SceneManager::Validate(file);
    if (issues.empty()) continue;
    if (issues.size() > 1)
      for (const auto& issue : issues) engine::Log::Error(issue.file + ": " + issue.objectPath + ": " + issue.message);
    const engine::SceneIssue& first = issues.front();
    const std::string text = "The game's scene file " + first.file + " is damaged (" + first.message +
                             (issues.size() > 1 ? ", and " + std::to_string(issues.size() - 1) + " more" : "") +
                             "). Reinstall the game.";
    engine::Log::Error(text);
    if (!options.headless) engine::ShowErrorBox("Ravelune cannot start", text);
    return false;
  }
  return true;
}

}  // namespace

bool StartGame(const Options& options, engine::World& world) {
  if (!options.sceneFile.empty()) {
    if (!ShowSceneFile(options.sceneFile, world)) return false;
  } else {
    if (!GameScenesAreWhole(options) || !LockDataFolder(options)) return false;
    // Progress and settings live in one file of the data folder, kept from run to run.
    engine::PlayerPrefs::Open(engine::DataDir() / kPrefsFile);
    // A broken chapter the player can reach would fail in the middle of play: refuse to start.
    auto problems = Picross::CheckReachableContent(engine::PlayerPrefs::GetInt("iChapter"));
    if (!problems.empty()) {
      engine::Log::Error("the game's content is damaged; reinstall the game or its assets:\n" +
                         Picross::FormatContentProblems(problems));
      return false;
    }
    services::SetAdService(std::make_shared<services::HouseAds>(HouseAdModeOf(options.ads)));
    if (!options.cloudDir.empty())
      services::SetPlayGamesPlatform(std::make_shared<services::FolderPlayGames>(options.cloudDir));
    if (!world.scenes().LoadScene(kSplashScene)) return false;
  }
  // The title's WORKSHOP entry takes it, as it takes a file dropped on the window.
  if (!options.importFile.empty()) engine::Platform::DropFile(options.importFile);
  if (options.play) ScheduleDirectPlay(options.play->chapter, options.play->stage, options.play->piece);
  return true;
}

int CheckPlayTarget(const Options& options) {
  if (!options.play || !options.sceneFile.empty()) return 0;
  const PlayTarget& play = *options.play;
  // The chapter records alone: the atlas and the record checks do not decide whether a puzzle exists.
  Picross::Catalogue catalogue =
      Picross::ReadCatalogue(engine::Resources::LoadAll(Picross::kChapterFolder), nullptr, Picross::kDefaultMaxSplit);
  std::string problem = DirectPlayProblem(catalogue.chapters, 0, play.chapter, play.stage, play.piece);
  if (problem.empty()) return 0;
  std::fprintf(stderr, "ravelune: --play %d:%d:%d: %s\n", play.chapter, play.stage, play.piece, problem.c_str());
  return 2;
}

int CheckContent(const Options& options) {
  std::vector<std::string> files = GameSceneFiles();
  if (!options.sceneFile.empty()) files.insert(files.begin(), options.sceneFile);
  if (!engine::Pictures::HasLoader()) engine::Pictures::SetLoader(std::make_unique<engine::SdlPictureLoader>());
  std::vector<Picross::ContentProblem> warnings;
  auto problems = Picross::CheckContent(Picross::kDefaultMaxSplit, &warnings);
  for (const Picross::ContentProblem& warning : warnings) engine::Log::Warning(warning.ToString());
  bool ok = problems.empty();
  if (!ok) engine::Log::Error(Picross::FormatContentProblems(problems));
  const std::filesystem::path mainScene = engine::AssetPath("scenes/Main.json");
  if (std::string problem = CheckSceneMaxSplit(mainScene); !problem.empty()) {
    engine::Log::Error(mainScene.string() + ": " + problem);
    ok = false;
  }
  const std::vector<std::string> pictureProblems = CheckPictureFiles(engine::AssetPath("ui"));
  for (const std::string& problem : pictureProblems) engine::Log::Error(problem);
  ok = ok && pictureProblems.empty();
  for (const std::string& file : files)
    for (const auto& issue : engine::SceneManager::Validate(file)) {
      engine::Log::Error(issue.file + ": " + issue.objectPath + ": " + issue.message);
      ok = false;
    }
  if (ok)
    engine::Log::Info("content: the chapters, the atlas, the interface pictures and " + std::to_string(files.size()) +
                      " scene file(s) checked, no problem found");
  return ok ? 0 : 1;
}

}  // namespace app
