/*
 * Carries the program from its arguments to its exit status. Start runs the checks that need no
 * window first (flags, script, content folder, puzzle asked for), then opens the runtime, makes
 * the world, starts the game and builds the loop; it returns false as soon as the program should
 * end, with exitStatus_ set if that is a failure. Finish takes the loop and the world down and
 * keeps the window's place. It needs a Start that returned true, since loop_ is null before that.
 */
#include "app/run_app.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/content_root.h"
#include "app/game_start.h"
#include "app/options.h"
#include "app/run_loop.h"
#include "app/script.h"
#include "app/window_place.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/system.h"
#include "engine/sdl/sdl_runtime.h"

namespace app {
namespace {

// The language, the folders: everything the game reads before its first object exists.
void ApplyPlatformOptions(const Options& options, const std::filesystem::path& contentFolder) {
  // An empty lang matches neither line, which leaves the system's language in force.
  if (options.lang == "ko") engine::Platform::SetLanguage(engine::SystemLanguage::Korean);
  if (options.lang == "en") engine::Platform::SetLanguage(engine::SystemLanguage::English);
  if (!options.dataDir.empty()) engine::SetDataDir(options.dataDir);
  if (options.seed) engine::Random::Seed(*options.seed);
  engine::SetAssetRoot(contentFolder);
  // A headless run (a test, a measurement) never starts the desktop's browser.
  if (options.headless)
    engine::Platform::SetUrlOpener(
        [](std::string_view) { engine::Log::Info("headless run: the address is not opened in a browser"); });
}

std::string Joined(const std::vector<std::filesystem::path>& folders) {
  std::string text;
  for (const auto& folder : folders) text += (text.empty() ? "" : ", ") + folder.string();
  return text;
}

}  // namespace

// Defaulted here, where engine::World is a complete type: run_app.h only declares it, and
// destroying the unique_ptr needs the full class.
App::App() = default;
App::~App() = default;

bool App::Start(const std::vector<std::string>& args) {
  // Read before anything else, so that the first-frame time logged by FrameLoop::Step covers the
  // whole start-up.
  auto started = std::chrono::steady_clock::now();
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ravelune: %s\n", parsed.error.c_str());
    exitStatus_ = 2;
    return false;
  }
  options_ = parsed.options;
  const Options& options = options_;
  // Help and version leave exitStatus_ at 0, so the program ends as a success.
  if (options.help) {
    std::fputs(HelpText(), stdout);
    return false;
  }
  if (options.version) {
    std::printf("ravelune %s\n", RAVELUNE_VERSION);
    return false;
  }
  // A bad script is reported before anything opens.
  if (!options.scriptFile.empty()) {
    Script loaded = LoadScript(options.scriptFile);
    if (!loaded.error.empty()) {
      std::fprintf(stderr, "ravelune: %s\n", loaded.error.c_str());
      exitStatus_ = 2;
      return false;
    }
    // Kept in a member because the loop settings below hold a pointer to it for the whole run.
    script_.emplace(std::move(loaded.commands), options.scriptFile);
  }
  const ContentRoot content = FindContentRoot(options.assetsDir);
  // Can only happen without --assets, since a folder given by the flag is returned unchecked.
  if (content.folder.empty()) {
    std::fprintf(stderr, "ravelune: the game's content is not in %s; name its folder with --assets DIR\n",
                 Joined(content.tried).c_str());
    exitStatus_ = 1;
    return false;
  }
  // Comes before the checks and the window: CheckContent finds its files through the asset root
  // set here, and the remembered window place is read from the data folder.
  ApplyPlatformOptions(options, content.folder);
  engine::Log::Info("content: " + content.folder.string());
  if (options.checkContent) {
    exitStatus_ = CheckContent(options);
    return false;
  }
  if (int status = CheckPlayTarget(options)) {
    exitStatus_ = status;
    return false;
  }

  engine::RuntimeSettings runtimeSettings;
  runtimeSettings.window.headless = options.headless;
  // A headless run always has the default window, so its pictures do not depend on the desktop.
  if (options.windowSize) {
    runtimeSettings.window.width = options.windowSize->first;
    runtimeSettings.window.height = options.windowSize->second;
  } else if (!options.headless) {
    runtimeSettings.window.geometry = LoadWindowPlace(engine::DataDir() / kWindowPlaceFile);
  }
  runtimeSettings.sound = !options.headless;
  std::string error;
  if (!runtime_.Start(runtimeSettings, error)) {
    engine::Log::Error(error);
    exitStatus_ = 1;
    return false;
  }
  world_ = std::make_unique<engine::World>();
  if (!StartGame(options, *world_)) {
    world_.reset();
    exitStatus_ = 1;
    return false;
  }
  loopSettings_.headless = options.headless;
  loopSettings_.script = script_ ? &*script_ : nullptr;
  loopSettings_.screenshotDir =
      options.screenshotDir.empty() ? std::filesystem::path(".") : std::filesystem::path(options.screenshotDir);
  loopSettings_.started = started;
  loopSettings_.frameStats = options.frameStats;
  // Built last, as the loop's script host keeps references to the world and the runtime.
  loop_ = std::make_unique<FrameLoop>(*world_, runtime_, loopSettings_);
  return true;
}

int App::Finish() {
  // Runs while the world still exists, because it delivers pending completions and announces the
  // quit there. The loop then goes before the world it refers to.
  int status = loop_->Finish();
  loop_.reset();
  world_.reset();
  if (!options_.headless)
    SaveWindowPlace(engine::DataDir() / kWindowPlaceFile, runtime_.window().Geometry(), runtime_.window().Borders());
  // The status was taken before the loop was destroyed; saving the window's place does not alter
  // it.
  return status;
}

int RunApp(const std::vector<std::string>& args) {
  App app;
  if (!app.Start(args)) return app.exitStatus();
  app.loop().RunBlocking();
  return app.Finish();
}

}  // namespace app
