#pragma once
// What the audio model needs from a sound device. The desktop runtime installs one built on
// SDL2_mixer; without a device the silent NullAudioBackend stands in.
//
// The backend only makes sound. Whether a source is playing, and how far it is into its clip,
// is kept by the source itself on the real frame clock, so a game without a device behaves the
// same as one with a device.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

struct LoadedClip {
  float length = 0;  // seconds at pitch 1
  std::shared_ptr<void> handle;
};

struct VoiceSettings {
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed factor, > 0
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Reads an audio file: its length and the backend's data, or nullopt and a reason in error.
  virtual std::optional<LoadedClip> Load(const std::filesystem::path& file, std::string* error) = 0;
  // Starts a voice playing the clip (a clip this backend loaded). Returns its id (> 0), or 0
  // when it cannot play now.
  virtual int Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
  // Ids of voices that have ended or were never started are ignored.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // False once the voice has ended by itself or was stopped.
  virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
