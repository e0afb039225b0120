#pragma once
// Sound through SDL2_mixer. Short clips are decoded whole and play on mixer channels; long ones
// (music, ambience) are streamed, one at a time, as SDL_mixer allows; a long clip started while
// another streams is decoded whole and goes on a channel instead. Pitch: SDL_mixer has none, so
// a decoded clip played at another pitch is resampled once per pitch and kept; a streamed clip
// plays at pitch 1.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default sound device; nullptr with a reason when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
  // After a failed Open: stops what SDL audio left running (a device-watching thread that wakes
  // ten times a second). It takes about a tenth of a second, so it waits for a still moment.
  static void ReleaseFailedOpen();
  ~SdlAudioBackend() override;

  std::optional<LoadedClip> Load(const std::filesystem::path& file, std::string* error) override;
  int Start(const AudioClip& clip, const VoiceSettings& settings) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  struct ClipData;

 private:
  SdlAudioBackend() = default;
  struct Voice {
    int channel = -1;  // -1: the streamed music
  };
  int StartStreamed(ClipData& data, const VoiceSettings& settings);
  int StartOnChannel(ClipData& data, const VoiceSettings& settings);

  int nextVoice_ = 1;
  std::unordered_map<int, Voice> voices_;
  std::unordered_map<int, int> channelVoice_;  // channel -> the voice it plays
  int musicVoice_ = 0;
};

}  // namespace engine
