#include "engine/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/sdl/canvas_fit.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Whether a good part of the window would be on a display that exists now.
bool OnSomeDisplay(const WindowGeometry& g) {
  if (g.width < 160 || g.height < 260) return false;
  SDL_Rect window{g.x, g.y, g.width, g.height}, seen;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &seen) && seen.w >= 100 &&
        seen.h >= 100)
      return true;
  }
  return false;
}

// A remembered size no display can show is cut to the largest one: a size beyond what the video
// driver takes would stop every start.
void FitLargestDisplay(int& width, int& height) {
  int mostWidth = 0, mostHeight = 0;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(i, &bounds) != 0) continue;
    mostWidth = std::max(mostWidth, bounds.w);
    mostHeight = std::max(mostHeight, bounds.h);
  }
  if (mostWidth > 0) width = std::min(width, mostWidth);
  if (mostHeight > 0) height = std::min(height, mostHeight);
}

void ApplyMinimumSize(SDL_Window* window) {
  WindowSize least{kMinWindowWidth, kMinWindowHeight};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) == 0) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    least = MinimumWindowSize(usable.w - left - right, usable.h - top - bottom);
  }
  SDL_SetWindowMinimumSize(window, least.width, least.height);
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (window_) {  // no window shows the canvas any more
    Canvas::SetSize(Canvas::kDesignSize);
    Canvas::SetPixelsPerUnit(1);
  }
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
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = settings.width, height = settings.height;
  if (settings.geometry && OnSomeDisplay(*settings.geometry)) {
    x = settings.geometry->x;
    y = settings.geometry->y;
    width = settings.geometry->width;
    height = settings.geometry->height;
    FitLargestDisplay(width, height);
  }
  window_ = SDL_CreateWindow(settings.title.c_str(), x, y, width, height, flags);
  if (!window_ && settings.geometry) {  // a remembered place the driver refuses gives way to the default
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
  }
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  ApplyMinimumSize(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (settings.geometry && settings.geometry->fullScreen && !headless_) SetFullScreen(true);
  UpdateFit();
  return true;
}

void SdlWindow::SetFullScreen(bool on) {
  if (!window_ || headless_ || on == fullScreen()) return;
  if (on) {
    windowedBorders_ = Borders();
    windowed_ = Geometry();
  }
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on && windowed_) {
    SDL_SetWindowSize(window_, windowed_->width, windowed_->height);
    SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
  }
  SDL_PumpEvents();
  UpdateFit();
}

bool SdlWindow::fullScreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowGeometry SdlWindow::Geometry() const {
  WindowGeometry g;
  if (!window_) return g;
  if (fullScreen() && windowed_) {
    g = *windowed_;
  } else {
    SDL_GetWindowPosition(window_, &g.x, &g.y);
    SDL_GetWindowSize(window_, &g.width, &g.height);
  }
  g.fullScreen = fullScreen();
  return g;
}

WindowBorders SdlWindow::Borders() const {
  if (fullScreen()) return windowedBorders_;
  WindowBorders b;
  int bottom = 0, right = 0;
  if (!window_ || SDL_GetWindowBordersSize(window_, &b.top, &b.left, &bottom, &right) != 0) return {};
  return b;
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
  Canvas::SetPixelsPerUnit(fit_.scale);
}

Vec2 SdlWindow::WindowPointToCanvas(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Mouse positions are in window points; the drawable may have more pixels (high-DPI).
  float sx = static_cast<float>(fit_.pixelWidth) / std::max(ww, 1);
  float sy = static_cast<float>(fit_.pixelHeight) / std::max(wh, 1);
  return fit_.PixelToCanvas({x * sx, y * sy});
}

Vec2 SdlWindow::CanvasToWindowPoint(Vec2 canvas) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  Vec2 pixel = fit_.CanvasToPixel(canvas);
  return {pixel.x * ww / std::max(fit_.pixelWidth, 1), pixel.y * wh / std::max(fit_.pixelHeight, 1)};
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
