#pragma once
// The window's place, size and full-screen state, kept between runs in a small file of the data
// folder (not the game's preference store: it belongs to this desktop, not to the progress).
// The place kept is the frame's (the window manager's border and title bar included): that is
// where a window manager puts a new window's frame, so the window opens where it was left.
#include <filesystem>
#include <optional>

#include "engine/sdl/sdl_window.h"

namespace app {

inline constexpr const char* kWindowPlaceFile = "window.json";
// As large as --window-size takes; the window itself is cut to the displays when it opens.
inline constexpr int kLargestWindowSide = 8192;

// None when the file is absent; a damaged file (not a regular file, a link, too large, not a
// window place) is reported in the log and ignored.
std::optional<engine::WindowGeometry> LoadWindowPlace(const std::filesystem::path& file);
// place is the window's inside, borders its frame. False, logged, when the file cannot be written.
bool SaveWindowPlace(const std::filesystem::path& file, const engine::WindowGeometry& place,
                     const engine::WindowBorders& borders);

}  // namespace app
