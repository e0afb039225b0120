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

int RunApp(const std::vector<std::string>& args) {
  auto started = std::chrono::steady_clock::now();
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "ravelune: %s\n", parsed.error.c_str());
    return 2;
  }
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(HelpText(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("ravelune %s\n", RAVELUNE_VERSION);
    return 0;
  }
  // A bad script is reported before anything opens.
  std::optional<ScriptRunner> script;
  if (!options.scriptFile.empty()) {
    Script loaded = LoadScript(options.scriptFile);
    if (!loaded.error.empty()) {
      std::fprintf(stderr, "ravelune: %s\n", loaded.error.c_str());
      return 2;
    }
    script.emplace(std::move(loaded.commands), options.scriptFile);
  }
  const ContentRoot content = FindContentRoot(options.assetsDir);
  if (content.folder.empty()) {
    std::fprintf(stderr, "ravelune: the game's content is not in %s; name its folder with --assets DIR\n",
                 Joined(content.tried).c_str());
    return 1;
  }
  ApplyPlatformOptions(options, content.folder);
  engine::Log::Info("content: " + content.folder.string());
  if (options.checkContent) return CheckContent(options);
  if (int status = CheckPlayTarget(options)) return status;

  engine::RuntimeSettings runtimeSettings;
  runtimeSettings.window.headless = options.headless;
  // A headless run always has the default window, so its pictures do not depend on the desktop.
  const std::filesystem::path placeFile = engine::DataDir() / kWindowPlaceFile;
  if (options.windowSize) {
    runtimeSettings.window.width = options.windowSize->first;
    runtimeSettings.window.height = options.windowSize->second;
  } else if (!options.headless) {
    runtimeSettings.window.geometry = LoadWindowPlace(placeFile);
  }
  runtimeSettings.sound = !options.headless;
  engine::SdlRuntime runtime;
  std::string error;
  if (!runtime.Start(runtimeSettings, error)) {
    engine::Log::Error(error);
    return 1;
  }
  int status;
  {
    engine::World world;
    if (!StartGame(options, world)) return 1;
    LoopSettings loop;
    loop.headless = options.headless;
    loop.script = script ? &*script : nullptr;
    loop.screenshotDir =
        options.screenshotDir.empty() ? std::filesystem::path(".") : std::filesystem::path(options.screenshotDir);
    loop.started = started;
    loop.frameStats = options.frameStats;
    status = RunLoop(world, runtime, loop);
  }
  if (!options.headless) SaveWindowPlace(placeFile, runtime.window().Geometry(), runtime.window().Borders());
  return status;
}

}  // namespace app
