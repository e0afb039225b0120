#pragma once
// Shared set-up of the shell tests: the game's own assets, stored preferences in memory, and
// every outside service replaced by its desktop stand-in working in a temporary folder. Log lines
// are captured. Declare a World after this, so the world (and its pending completions) ends first.
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/pointer_input.h"
#include "services/analytics.h"
#include "services/folder_play_games.h"
#include "services/json_lines_analytics.h"
#include "services/local_social.h"
#include "services/logged_attribution.h"
#include "tests/support/temp_dir.h"

namespace shell_test {

class Services {
 public:
  Services() {
    engine::SetAssetRoot(std::string(RAVELUNE_SOURCE_DIR) + "/assets");
    engine::SetDataDir(temp.path() / "data");
    engine::PlayerPrefs::Open({});
    cloud = std::make_shared<services::FolderPlayGames>(temp.path() / "cloud");
    services::SetPlayGamesPlatform(cloud);
    services::SetAnalytics(std::make_shared<services::JsonLinesAnalytics>(temp.path() / "analytics.jsonl"));
    social = std::make_shared<services::LocalSocial>();
    services::SetSocial(social);
    attribution = std::make_shared<services::LoggedAttribution>();
    services::SetAttribution(attribution);
  }
  ~Services() {
    services::SetPlayGamesPlatform(nullptr);
    services::SetAnalytics(nullptr);
    services::SetSocial(nullptr);
    services::SetAttribution(nullptr);
    engine::SetDataDir({});
  }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  engine::LogCapture log;
  engine::test::TempDir temp;
  std::shared_ptr<services::FolderPlayGames> cloud;
  std::shared_ptr<services::LocalSocial> social;
  std::shared_ptr<services::LoggedAttribution> attribution;
};

constexpr float kFrame = 1.0f / 30;

inline void Frames(engine::World& world, int count) {
  for (int i = 0; i < count; ++i) world.Step(kFrame);
}
// Runs frames until `seconds` of game time have passed.
inline void Seconds(engine::World& world, float seconds) { Frames(world, static_cast<int>(seconds * 30 + 0.5f)); }

inline void PressBack(engine::World& world) {
  world.Get<engine::PointerInput>().KeyDown(engine::KeyCode::Escape);
  world.Step(kFrame);
  world.Get<engine::PointerInput>().KeyUp(engine::KeyCode::Escape);
  world.Step(kFrame);
}

// A clip of the given length that the installed (silent) backend accepts.
inline engine::AudioClipPtr Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->length = seconds;
  clip->backendGeneration = engine::Audio::BackendGeneration();
  return clip;
}

}  // namespace shell_test
