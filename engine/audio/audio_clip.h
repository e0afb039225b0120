#pragma once
// A sound loaded by the audio backend. Clips are shared: every source playing "basic_button"
// holds the same clip, and the backend's data is freed with the last holder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;                // file name without extension, e.g. "basic_button"
  std::string source;              // the path it was loaded by (relative to the asset root, or absolute)
  float length = 0;                // seconds at pitch 1
  std::shared_ptr<void> handle;    // the backend's decoded data; opaque outside the backend
  uint64_t backendGeneration = 0;  // which installed backend loaded it (see Audio::SetBackend)
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// In scene files a clip is written as its path under the asset root ("audio/efx/wrong.ogg"),
// or null for none. A path that does not load is a bad value (from_json throws).
void to_json(nlohmann::json& j, const AudioClipPtr& clip);
void from_json(const nlohmann::json& j, AudioClipPtr& clip);

}  // namespace engine
