#pragma once
// The desktop runtime in one piece: window and renderer, fonts and their metrics for label
// layout, pictures through SDL_image, sound through SDL2_mixer (none when headless or without
// a device), and a frame's drawing of the world.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/gfx/draw_list.h"
#include "engine/sdl/draw_list_renderer.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_window.h"
#include "engine/ui/draw_list_builder.h"

namespace engine {

class World;

struct RuntimeSettings {
  WindowSettings window;
  bool sound = true;  // false: the silent backend (headless runs)
};

class SdlRuntime {
 public:
  SdlRuntime() = default;
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;

  // False with a message when the window or the fonts cannot be had. A missing sound device
  // is not an error: the game then runs silent, keeping time.
  bool Start(const RuntimeSettings& settings, std::string& error);

  // Feeds pending window events into the world: pointer, keys, app pause.
  EventOutcome PollEvents(World& world);
  // Sleeps until a window event is pending or seconds have passed; the real seconds slept. The
  // first sleep also lets go of a sound system whose device did not open.
  double WaitForEvent(double seconds);
  // Brings the world's draw list up to date and shows it (unless it shows what is on screen already and
  // force is false). Returns whether it drew.
  bool DrawFrame(World& world, bool force = false);
  // Draws the world afresh and writes the window's pixels as a PNG file.
  bool SaveScreenshot(World& world, const std::filesystem::path& file, std::string& error);

  SdlWindow& window() { return window_; }
  const SdlWindow& window() const { return window_; }
  DrawListRenderer& renderer() { return *renderer_; }
  const DrawList& drawList() const { return list_; }

 private:
  // The kept list brought up to date; the items it wrote over, or nullptr when it was made whole.
  // Each update is drawn next, so that is also what changed since the list drawn last.
  const std::vector<uint32_t>* UpdateList(World& world);

  SdlWindow window_;
  SdlFonts fonts_;
  std::unique_ptr<DrawListRenderer> renderer_;
  DrawListBuilder builder_;
  DrawList list_;  // kept by builder_ from frame to frame
  bool metricsInstalled_ = false;
  bool soundInstalled_ = false;
  bool soundFailed_ = false;
  bool loaderInstalled_ = false;
  bool clipboardInstalled_ = false;
};

}  // namespace engine
