#pragma once
// The installed audio backend and the clip cache.
//
//   auto clip = engine::Audio::LoadClip("audio/efx/basic_button.ogg");
//   auto* source = object->AddComponent<engine::AudioSource>();
//   source->SetClip(clip);
//   source->Play();
#include <filesystem>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine::Audio {

// Installs the backend sounds go to; nullptr installs the silent one (the default). Install
// the device's backend before loading clips, and nullptr before closing the device: clips and
// voices of the previous backend stop counting (the cache is emptied, older clips are refused).
void SetBackend(std::unique_ptr<AudioBackend> backend);
AudioBackend& Backend();
uint64_t BackendGeneration();  // changes with every SetBackend

// Loads a clip once and caches it by path; a relative path is taken under AssetRoot().
// nullptr, with a warning naming the file, when it cannot be read.
AudioClipPtr LoadClip(const std::filesystem::path& file);
void ClearCache();

}  // namespace engine::Audio
