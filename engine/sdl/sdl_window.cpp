#include "engine/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

SdlWindow::~SdlWindow() {
  if (window_) Canvas::SetSize(Canvas::kDesignSize);  // no window shows the canvas any more
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::Open(const WindowSettings& settings, std::string& error) {
  headless_ = settings.headless;
  // One renderer for the screen, the screenshots and the tests: SDL's software renderer,
  // writing the window's pixels itself. Without this hint SDL would put an OpenGL renderer
  // (and, without a GPU, a software GL of some 70 MB) under it. SDL_FRAMEBUFFER_ACCELERATION=1
  // in the environment brings that back for a window.
  if (headless_) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  } else {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The game is drawn for a phone that never sleeps while it runs.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // Touch is the primary pointer too: let SDL report touches as the mouse, not both ways.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  ownsVideo_ = true;
  SDL_DisableScreenSaver();

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (headless_) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 160, 260);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  UpdateFit();
  return true;
}

void SdlWindow::SetSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  SDL_PumpEvents();  // lets the software renderer take the new window surface
  UpdateFit();
}

void SdlWindow::UpdateFit() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  // A minimised window shows nothing: keep the layout it had rather than one for a speck.
  if ((w <= 0 || h <= 0) && fit_.pixelWidth > 0) return;
  fit_ = FitCanvas(w, h);
  Canvas::SetSize(fit_.canvasSize);
}

Vec2 SdlWindow::WindowPointToCanvas(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Mouse positions are in window points; the drawable may have more pixels (high-DPI).
  float sx = static_cast<float>(fit_.pixelWidth) / std::max(ww, 1);
  float sy = static_cast<float>(fit_.pixelHeight) / std::max(wh, 1);
  return fit_.PixelToCanvas({x * sx, y * sy});
}

bool SdlWindow::SavePng(const std::filesystem::path& file, std::string& error) const {
  int w = fit_.pixelWidth, h = fit_.pixelHeight;
  std::vector<Uint8> pixels(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    return false;
  }
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
