#pragma once
// The window and its renderer. Headless: SDL's offscreen video driver and the software renderer.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/sdl/canvas_fit.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Where a window stands on the desktop, in window points.
struct WindowGeometry {
  int x = 0, y = 0;
  int width = 480;  // portrait, the design canvas's shape
  int height = 780;
  bool fullScreen = false;
};

// The frame a window manager draws around the window, in points; zero when there is none.
struct WindowBorders {
  int top = 0, left = 0;
};

struct WindowSettings {
  bool headless = false;
  int width = 480;  // window points; portrait, the design canvas's shape
  int height = 780;
  std::string title = "Ravelune";
  // A remembered place and size; centred at width x height without one, or when the place is
  // on no display any more.
  std::optional<WindowGeometry> geometry;
};

// What the window's mouse and keyboard hold down, so every release ends the press it belongs to.
struct HeldInput {
  unsigned button = 0;      // the SDL button of the press under way, 0 when none
  std::map<int, int> keys;  // scancode -> the engine KeyCode it went down as
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts SDL's video and opens the window; false with a message when that fails.
  bool Open(const WindowSettings& settings, std::string& error);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool headless() const { return headless_; }
  const std::string& rendererName() const { return rendererName_; }

  // Resizes the window (points) and re-reads the fit.
  void SetSize(int width, int height);
  // Re-reads the drawable size (after a resize or a move to a screen of another density) and
  // gives the engine's canvas the size the window shows.
  void UpdateFit();
  const CanvasFit& fit() const { return fit_; }
  // Window points (mouse positions) to canvas units.
  Vec2 WindowPointToCanvas(float x, float y) const;
  // Canvas units to window points: where a point of the game is on the screen.
  Vec2 CanvasToWindowPoint(Vec2 canvas) const;

  // Full screen on the window's display, or back to the window it was.
  void SetFullScreen(bool on);
  bool fullScreen() const;
  // The window's place and size out of full screen, and whether it is full screen now.
  WindowGeometry Geometry() const;
  // The frame around the window out of full screen. A window manager places a new window's
  // frame, not its inside, at the position asked for.
  WindowBorders Borders() const;

  HeldInput& held() { return held_; }

  // Writes what the renderer holds now (call before presenting) as a PNG file.
  bool SavePng(const std::filesystem::path& file, std::string& error) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool headless_ = false;
  bool ownsVideo_ = false;
  std::string rendererName_;
  CanvasFit fit_;
  HeldInput held_;
  std::optional<WindowGeometry> windowed_;  // the window's place before full screen
  WindowBorders windowedBorders_;           // and its frame then
};

}  // namespace engine
