#pragma once
// The game's two scenes, as files under <assets>/scenes/<name>.json. Every other scene file is
// part of one of them through includes.
#include <array>

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainScene = "Main";
inline constexpr std::array<const char*, 2> kGameScenes{kSplashScene, kMainScene};
