/*
 * Joins window, fonts, pictures, sound, clipboard and renderer into one object. Start installs the
 * process-wide hooks and notes each in a flag, and the destructor takes back just the flagged
 * ones. Drawing needs a Start that returned true, since the renderer is made last. Each frame then
 * brings list_ up to date, renders it and presents it.
 */
#include "engine/sdl/sdl_runtime.h"

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/picture.h"
#include "engine/platform/clipboard.h"
#include "engine/sdl/sdl_audio_backend.h"
#include "engine/sdl/sdl_font_metrics.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/font_metrics.h"

namespace engine {

SdlRuntime::~SdlRuntime() {
  // Nothing may reach the fonts, the device or the renderer once they are gone.
  if (metricsInstalled_) Fonts::SetMetrics(nullptr);
  if (soundInstalled_) Audio::SetBackend(nullptr);
  if (loaderInstalled_) Pictures::SetLoader(nullptr);
  if (clipboardInstalled_) Platform::SetClipboard(nullptr, nullptr);
  list_.Clear();
  renderer_.reset();
}

// A failure returns at once and leaves the later flags false, so the destructor is right after a
// partial start too.
bool SdlRuntime::Start(const RuntimeSettings& settings, std::string& error) {
  if (!window_.Open(settings.window, error)) return false;
  std::optional<FontFiles> font = FindFont(KnownFontPaths(), &error);
  if (!font || !fonts_.Open(*font, error)) return false;
  Fonts::SetMetrics(std::make_shared<SdlFontMetrics>(fonts_));
  metricsInstalled_ = true;
  // A loader set beforehand is kept, and stays in place after this runtime ends.
  if (!Pictures::HasLoader()) {
    Pictures::SetLoader(std::make_unique<SdlPictureLoader>());
    loaderInstalled_ = true;
  }
  if (settings.sound) {
    std::string why;
    if (auto backend = SdlAudioBackend::Open(&why)) {
      Audio::SetBackend(std::move(backend));
      soundInstalled_ = true;
    } else {
      Log::Warning("no sound: " + why);
      soundFailed_ = true;
    }
  }
  // The offscreen driver of headless runs has no clipboard; the in-process one serves them.
  if (!settings.window.headless) {
    Platform::SetClipboard([](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); },
                           [] {
                             char* text = SDL_GetClipboardText();
                             std::string copy = text ? text : "";
                             SDL_free(text);
                             return copy;
                           });
    clipboardInstalled_ = true;
  }
  renderer_ = std::make_unique<DrawListRenderer>(window_, fonts_);
  return true;
}

// The engine:: prefix is needed because the member hides the free function of the same name.
EventOutcome SdlRuntime::PollEvents(World& world) { return engine::PollEvents(window_, world); }

double SdlRuntime::WaitForEvent(double seconds) {
  if (soundFailed_) {
    // Cleared first, so the slow release runs once.
    soundFailed_ = false;
    SdlAudioBackend::ReleaseFailedOpen();
  }
  return engine::WaitForEvent(seconds);
}

const std::vector<uint32_t>* SdlRuntime::UpdateList(World& world) {
  builder_.Update(world, list_);
  return builder_.builtWhole() ? nullptr : &builder_.rewritten();
}

bool SdlRuntime::DrawFrame(World& world, bool force) {
  // UpdateList runs while the arguments are evaluated, so list_ is current before Render's body
  // starts.
  bool drew = renderer_->Render(list_, force, UpdateList(world));
  renderer_->Present();
  return drew;
}

bool SdlRuntime::SaveScreenshot(World& world, const std::filesystem::path& file, std::string& error) {
  renderer_->Render(list_, true, UpdateList(world));
  // Pixels are read before Present, as SDL does not keep the back buffer's contents after it.
  bool ok = window_.SavePng(file, error);
  renderer_->Present();
  return ok;
}

}  // namespace engine
