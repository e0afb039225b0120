#pragma once
// The silent backend: reads clip lengths from the files' headers (WAV, Ogg Vorbis, Ogg Opus)
// and keeps voices alive until they are stopped, so sources keep time without a device.
#include <unordered_set>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  std::optional<LoadedClip> Load(const std::filesystem::path& file, std::string* error) override;
  int Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Stop(int voice) override { voices_.erase(voice); }
  void SetVolume(int, float) override {}
  bool IsPlaying(int voice) const override { return voices_.count(voice) > 0; }

 private:
  int nextVoice_ = 1;
  std::unordered_set<int> voices_;
};

}  // namespace engine
