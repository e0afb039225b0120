#pragma once
// A player of one clip at a time, attached to an object.
//
// A source keeps its own clock on real (unscaled) frame time, so it behaves the same with or
// without a sound device: a clip that is not looping stops playing once length / pitch seconds
// of frames have passed, and a looping clip plays until Stop(). A time scale of 0 does not stop
// sound. Disabling the source (or its object) stops it; with playOnAwake it starts again each
// time it is enabled.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  ~AudioSource() override;

  float volume = 1;   // 0..1; followed while playing (fades write it every frame)
  float pitch = 1;    // playback speed; takes effect at the next Play()
  bool loop = false;  // takes effect at the next Play()
  bool playOnAwake = false;

  const AudioClipPtr& clip() const { return clip_; }
  // Replacing the clip of a playing source stops it.
  void SetClip(AudioClipPtr clip);

  // Plays the clip from its start (restarting it if it was playing). Without a clip, or on a
  // disabled source, nothing plays.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip (wrapping for a loop); 0 when stopped.
  float time() const;

  void DescribeFields(FieldList& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  void StartVoice(bool checkEnabled);
  void Advance(float realSeconds);  // called by the AudioSystem each frame while playing
  void Finish();

  AudioClipPtr clip_;
  AudioSystem* system_ = nullptr;  // set while playing
  bool playing_ = false;
  int voice_ = 0;
  uint64_t voiceGeneration_ = 0;
  double elapsed_ = 0;  // seconds of clip played
  float playPitch_ = 1;
  bool playLoop_ = false;
  float sentVolume_ = 1;
};

}  // namespace engine
