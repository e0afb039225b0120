/*
 * Keeps one process-wide audio backend with a cache of the clips it has loaded, and converts clips
 * to and from JSON by path. A loaded clip is stamped with the backend generation, and replacing
 * the backend raises that number, so holders of an older clip can tell that it no longer fits.
 * Install the backend before loading, since a swap empties the cache.
 */
#include "engine/audio/audio.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace engine::Audio {
namespace {
struct State {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  // Starts at 1 so that a clip built by hand, whose backendGeneration is 0, does not match.
  uint64_t generation = 1;
  std::unordered_map<std::string, AudioClipPtr> cache;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void SetBackend(std::unique_ptr<AudioBackend> backend) {
  State& s = state();
  // The cache goes first, so handles held by it alone are freed while the backend that made them
  // still exists.
  s.cache.clear();
  s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  ++s.generation;
}

AudioBackend& Backend() { return *state().backend; }
uint64_t BackendGeneration() { return state().generation; }

AudioClipPtr LoadClip(const std::filesystem::path& file) {
  State& s = state();
  std::filesystem::path full = AssetRoot() / file;  // an absolute file stays as it is
  // Normalized, so "efx/../efx/a.ogg" and "efx/a.ogg" share one entry; source keeps the spelling
  // of the first load.
  std::string key = full.lexically_normal().string();
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  std::string error;
  std::optional<LoadedClip> loaded = s.backend->Load(full, &error);
  // A failure is not cached, so the next call tries the file again.
  if (!loaded) {
    Log::Warning("Cannot load the audio clip " + full.string() + ": " + (error.empty() ? "unknown error" : error));
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = file.stem().string();
  clip->source = file.string();
  clip->length = loaded->length;
  clip->handle = std::move(loaded->handle);
  clip->backendGeneration = s.generation;
  s.cache.emplace(key, clip);
  return clip;
}

void ClearCache() { state().cache.clear(); }

}  // namespace engine::Audio

namespace engine {

void to_json(nlohmann::json& j, const AudioClipPtr& clip) {
  j = clip ? nlohmann::json(clip->source) : nlohmann::json(nullptr);
}

void from_json(const nlohmann::json& j, AudioClipPtr& clip) {
  if (j.is_null()) {
    clip = nullptr;
    return;
  }
  // A non-string or a clip that does not load throws, so the scene reports a bad field.
  std::string path = j.get<std::string>();
  clip = Audio::LoadClip(path);
  if (!clip) throw nlohmann::json::other_error::create(599, "the audio clip \"" + path + "\" cannot be loaded", &j);
}

}  // namespace engine
