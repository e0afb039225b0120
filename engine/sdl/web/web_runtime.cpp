#include "engine/sdl/web/web_runtime.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/platform/storage_flush.h"
#include "engine/sdl/sdl_window.h"

namespace engine::web {

void Prepare() {
  SceneManager::SetReadOnMainLoop(true);
  // FitWindowToPage makes window points device pixels; SDL must not scale the canvas again.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
  // The page's persist queues a write of the whole folder behind any still under way; the
  // browser's storage writes it in one transaction, so a closed tab keeps the old or the new.
  SetStorageFlush([] { EM_ASM({ if (Module.ravelunePersist) Module.ravelunePersist(); }); });
}

void TellPageStarted() {
  EM_ASM({ if (Module.raveluneStarted) Module.raveluneStarted(); });
}

void TellPageEnded(int status) {
  EM_ASM({ if (Module.raveluneEnded) Module.raveluneEnded($0); }, status);
}

namespace {
constexpr const char* kCanvas = "#canvas";
}

void FitWindowToPage(SdlWindow& window) {
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = static_cast<int>(std::lround(cssWidth * ratio));
  const int height = static_cast<int>(std::lround(cssHeight * ratio));
  if (width <= 0 || height <= 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  if (w != width || h != height) window.SetSize(width, height);
}

double CssPixelsPerPoint(const SdlWindow& window) {
  double cssWidth = 0, cssHeight = 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS || w <= 0) return 1;
  return cssWidth / w;
}

double NowSeconds() { return emscripten_get_now() / 1000.0; }

bool EventsPending() {
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

}  // namespace engine::web
