#pragma once
// The window's place, size and full-screen state, kept between runs in a small file of the data
// folder (not the game's preference store: it belongs to this desktop, not to the progress).
#include <filesystem>
#include <optional>

#include "engine/sdl/sdl_window.h"

namespace app {

inline constexpr const char* kWindowPlaceFile = "window.json";

// None when the file is absent; a damaged file is reported in the log and ignored.
std::optional<engine::WindowGeometry> LoadWindowPlace(const std::filesystem::path& file);
// False, logged, when the file cannot be written.
bool SaveWindowPlace(const std::filesystem::path& file, const engine::WindowGeometry& place);

}  // namespace app
