// SoundMgr: music, ambience and rain.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/audio_tweens.h"
#include "game/progress/game_manager.h"
#include "game/shell/game_screen.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/sound_tables.h"

namespace {
bool MusicOn() { return engine::PlayerPrefs::GetInt("iBgm") != 0; }

int ViewedChapter() {
  GameManager* gm = GameManager::Instance();
  // Chapter 0 stands for "no manager": it has no playlist group and gets the default ambience.
  return gm ? gm->iChapter : 0;
}

engine::AudioClipPtr At(const std::vector<engine::AudioClipPtr>& clips, int position) {
  // The range check lets callers pass any position; one outside the list gives null, just like a
  // missing file.
  return position >= 0 && position < static_cast<int>(clips.size()) ? clips[position] : nullptr;
}
}  // namespace

engine::AudioClipPtr SoundMgr::BgmClip(int position) const { return At(bgmClips, position); }

void SoundMgr::PlayLooping(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume) {
  if (!source) return;
  source->SetClip(clip);
  source->volume = volume;
  // Set on every start because PlayNextBgm turns looping off on the shared music player.
  source->loop = true;
  source->Play();
}

void SoundMgr::PlayBgmStart() {
  if (!MusicOn() || !bgmSource) return;
  PlayLooping(bgmSource, BgmClip(kTitleTrack), bgmVolume);
}

void SoundMgr::ResetBgmIndex() {
  int group = BgmGroupForChapter(ViewedChapter());
  // A chapter without a group, or a call before Initialize has filled bgmGroup, leaves the current
  // playlist in place.
  if (group < 0 || group >= static_cast<int>(bgmGroup.size())) return;
  bgmIdxList = bgmGroup[group];  // a copy: rotating the playlist leaves the group as it is
}

void SoundMgr::PlayNextBgm() {
  if (!MusicOn() || bgmIdxList.empty() || !bgmSource) return;
  bgmSource->Stop();
  // Drops the timer of the track being replaced, so a direct call cannot leave two timers
  // advancing the playlist.
  CancelInvoke("PlayNextBgm");
  const int head = bgmIdxList.front();
  engine::AudioClipPtr clip = BgmClip(head);
  // A missing or empty track ends the music here, as any failure to start it does.
  if (!clip || !(clip->length > 0)) return;
  bgmSource->SetClip(clip);
  // The title track may have left looping on; here the timer below moves the music on after the
  // clip's length.
  bgmSource->loop = false;
  bgmSource->volume = bgmVolume;
  bgmSource->Play();
  Invoke("PlayNextBgm", clip->length, [this] { PlayNextBgm(); });
  iPlayBgmIndex = head;
  // Moves the track just started to the back: {3, 5, 7} plays 3 and becomes {5, 7, 3}, so 5 is
  // next.
  std::rotate(bgmIdxList.begin(), bgmIdxList.begin() + 1, bgmIdxList.end());
}

void SoundMgr::StopBgm() {
  iPlayBgmIndex = -1;
  if (bgmSource) bgmSource->Stop();
  CancelInvoke("PlayNextBgm");
}

void SoundMgr::StopBgmAd() {
  // Also silences effects, but unlike StopBgm keeps iPlayBgmIndex.
  StopEfx();
  if (bgmSource) bgmSource->Stop();
  CancelInvoke("PlayNextBgm");
}

void SoundMgr::FadeOutBgm() {
  if (!bgmSource) return;
  // Ends a fade still running, so that two tweens do not drive the same volume.
  engine::tween::Kill(bgmSource);
  engine::tween::Volume(bgmSource, 0, kFadeTime);
}

void SoundMgr::FadeInBgm() {
  if (!bgmSource) return;
  engine::tween::Kill(bgmSource);
  bgmSource->volume = 0;
  engine::tween::Volume(bgmSource, bgmVolume, kFadeTime);
}

void SoundMgr::AddBgmIndex(int idx) {
  bgmIdxList.push_back(idx);
  // A size of 1 means the playlist was empty before, so the new track is started at once;
  // otherwise it waits its turn.
  if (bgmIdxList.size() == 1) PlayNextBgm();
}

void SoundMgr::RemoveBgmIndex(int idx) {
  auto it = std::find(bgmIdxList.begin(), bgmIdxList.end(), idx);
  // Removes one occurrence only: taking 2 out of {2, 2} leaves {2}. If 2 was playing, the music
  // restarts with the remaining entry.
  if (it != bgmIdxList.end()) bgmIdxList.erase(it);
  if (bgmIdxList.empty()) {
    StopBgm();
  } else if (idx == iPlayBgmIndex) {
    StopBgm();
    PlayNextBgm();
  }
}

void SoundMgr::ChangeBgmVolume(float volume) {
  if (bgmSource) bgmSource->volume = volume;
}

std::optional<std::string> SoundMgr::GetPlayingBgmName() const {
  if (!bgmSource || !bgmSource->isPlaying() || !bgmSource->clip()) return std::nullopt;
  return bgmSource->clip()->name;
}

void SoundMgr::PlayNature() {
  if (!useEfxSound) return;
  ScreenMgr* screens = ScreenMgr::Instance();
  // Chapter ambience belongs to the Main screen; on another screen the call changes nothing.
  if (!screens || !screens->ActiveScreen || screens->ActiveScreen->id != ScreenMgr::ScreenId::Main) return;
  NatureAmbience ambience = NatureForChapter(ViewedChapter());
  PlayLooping(natureSource, At(natureClips, ambience.clip), ambience.volume);
}

void SoundMgr::StopNature() {
  if (natureSource) natureSource->Stop();
}

void SoundMgr::PlayNatureIntro(const std::string& sType) {
  if (!useEfxSound) return;
  // "Day" plays quietly; any other value takes the first clip at full volume.
  if (sType == "Day")
    PlayLooping(natureSource, At(natureClips, 1), 0.2f);
  else
    PlayLooping(natureSource, At(natureClips, 0), 1.0f);
}

void SoundMgr::PlayRainEffect() {
  if (useEfxSound) PlayLooping(rainSource, rainClips, rainVolume);
}

void SoundMgr::StopRainEffect() {
  if (rainSource) rainSource->Stop();
}
