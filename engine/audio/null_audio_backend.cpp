/*
 * Loads just a clip's length and hands out voice numbers that count as playing until stopped.
 */
#include "engine/audio/null_audio_backend.h"

#include "engine/audio/clip_length.h"

namespace engine {

std::optional<LoadedClip> NullAudioBackend::Load(const std::filesystem::path& file, std::string* error) {
  std::optional<float> length = ReadClipLength(file, error);
  if (!length) return std::nullopt;
  return LoadedClip{*length, nullptr};
}

int NullAudioBackend::Start(const AudioClip&, const VoiceSettings&) {
  // Counting begins at 1, because 0 tells the caller that nothing started.
  int voice = nextVoice_++;
  voices_.insert(voice);
  return voice;
}

}  // namespace engine
