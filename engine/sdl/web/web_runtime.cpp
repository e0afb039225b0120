#include "engine/sdl/web/web_runtime.h"

#include <SDL.h>
#include <emscripten.h>

#include "engine/core/scene.h"
#include "engine/platform/storage_flush.h"

namespace engine::web {

void Prepare() {
  SceneManager::SetReadOnMainLoop(true);
  // The page's persist queues a write of the whole folder behind any still under way; the
  // browser's storage writes it in one transaction, so a closed tab keeps the old or the new.
  SetStorageFlush([] { EM_ASM({ if (Module.ravelunePersist) Module.ravelunePersist(); }); });
}

void TellPageStarted() {
  EM_ASM({ if (Module.raveluneStarted) Module.raveluneStarted(); });
}

void TellPageFailed(int status) {
  EM_ASM({ if (Module.raveluneFailed) Module.raveluneFailed($0); }, status);
}

double NowSeconds() { return emscripten_get_now() / 1000.0; }

bool EventsPending() {
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

}  // namespace engine::web
