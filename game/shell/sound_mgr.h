#pragma once
// Everything the game sounds: effects by name from a fixed pool of players, music as a rotating
// playlist per chapter, a looping nature ambience on the chapter map, and rain on the fail
// screen. Honours the stored switches "iBgm" (music) and "iSound" (effects and ambience).
//
// Clips come from the asset folder: the scene lists the file names (without extension, .ogg or
// .wav) of the effects under audio/efx, the music under audio/bgm, the ambience under
// audio/nature and the rain under audio/rain; music and ambience are used by their position in
// those lists. Files that are not there are simply silent.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "game/shell/mono_singleton.h"

namespace engine {
class AudioSource;
}

class SoundMgr : public MonoSingleton<SoundMgr> {
  ENGINE_COMPONENT(SoundMgr)
 public:
  static constexpr int efxSourceCount = 13;
  static constexpr float efxVolume = 0.7f;
  static constexpr float bgmVolume = 1.0f;
  static constexpr float natureVolume = 1.0f;
  static constexpr float rainVolume = 0.4f;
  static constexpr float lowPitchRange = 0.98f;
  static constexpr float highPitchRange = 1.02f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr int kTitleTrack = 1;

  // Scene content: file names under the audio folders.
  std::vector<std::string> efxNames;
  std::vector<std::string> bgmNames;     // positions 0 to 7
  std::vector<std::string> natureNames;  // positions 0 to 4
  std::string rainName;

  // The clips loaded from those names (null where a file is missing); tests may set them.
  std::vector<engine::AudioClipPtr> efxClips;
  std::vector<engine::AudioClipPtr> bgmClips;
  std::vector<engine::AudioClipPtr> natureClips;
  engine::AudioClipPtr rainClips;

  std::vector<engine::AudioSource*> efxSources;
  engine::AudioSource* bgmSource = nullptr;
  engine::AudioSource* natureSource = nullptr;
  engine::AudioSource* rainSource = nullptr;
  std::unordered_map<std::string, engine::AudioClipPtr> efxDictionary;
  std::unordered_map<std::string, engine::AudioClipPtr> bgmDictionary;
  bool useEfxSound = true;
  std::vector<std::vector<int>> bgmGroup;
  std::vector<int> bgmIdxList{0, 1, 2};
  int iPlayBgmIndex = -1;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;  // loads the clips the scene names

  void Initialize();
  void PlayEfx(const std::string& _name);
  void PlayEfxUsingPitch(const std::string& _name);
  void StopEfx();
  void StopEfx(const std::string& name);
  void PlayBgmStart();
  void ResetBgmIndex();
  void PlayNextBgm();
  void StopBgm();
  void StopBgmAd();
  void FadeOutBgm();
  void FadeInBgm();
  void AddBgmIndex(int idx);
  void RemoveBgmIndex(int idx);
  void PlayNature();
  void StopNature();
  void PlayNatureIntro(const std::string& sType);
  void PlayRainEffect();
  void StopRainEffect();
  void ChangeBgmVolume(float volume);
  void ChangeEfxVolume(float volume);
  void SetUseEfxSound(bool value);
  std::optional<std::string> GetPlayingBgmName() const;
  engine::AudioClipPtr FindEfx(const std::string& _name) const;
  engine::AudioClipPtr FindBgm(const std::string& _name) const;

  bool initialized() const { return bgmSource != nullptr; }

 private:
  void LoadClips();
  void PlayEfxAt(const std::string& name, float pitch);
  engine::AudioClipPtr BgmClip(int position) const;
  bool StartedThisFrame(const std::string& name);
  void PlayLooping(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume);

  long efxFrame_ = -1;
  std::vector<std::string> efxThisFrame_;  // effects started in frame efxFrame_
};
