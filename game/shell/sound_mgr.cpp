/*
 * Turns the file names listed in the scene into clips, indexes effects and music by clip name, and
 * plays effects on a fixed pool of players. Awake loads the clips; Initialize must run after it,
 * since it builds the dictionaries from those clips and creates the players. Until then the pool
 * is empty, so a request for an effect finds no player and nothing sounds. Effect requests pass
 * through PlayEfxAt, which applies the sound switch, the once-per-frame rule and the search for a
 * free player.
 */
#include "game/shell/sound_mgr.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/assets.h"
#include "engine/platform/player_prefs.h"
#include "game/shell/sound_tables.h"

ENGINE_REGISTER_COMPONENT(SoundMgr);

namespace {

// The clip of folder/name.ogg or folder/name.wav; null (quietly) when neither file is there.
engine::AudioClipPtr LoadNamed(const std::string& folder, const std::string& name, int& missing) {
  if (name.empty()) return nullptr;
  // The order decides: with both files present the .ogg is loaded. The error code overload keeps a
  // failed lookup from throwing.
  for (const char* extension : {".ogg", ".wav"}) {
    std::string relative = folder + "/" + name + extension;
    std::error_code error;
    if (std::filesystem::is_regular_file(engine::AssetPath(relative), error)) return engine::Audio::LoadClip(relative);
  }
  ++missing;
  return nullptr;
}

// A missing file keeps its place as a null entry, because music and ambience are addressed by list
// position.
std::vector<engine::AudioClipPtr> LoadAll(const std::string& folder, const std::vector<std::string>& names,
                                          int& missing) {
  std::vector<engine::AudioClipPtr> clips;
  for (const std::string& name : names) clips.push_back(LoadNamed(folder, name, missing));
  return clips;
}

// Fills a dictionary by clip name; a second clip of the same name is content damage.
void AddByName(std::unordered_map<std::string, engine::AudioClipPtr>& dictionary,
               const std::vector<engine::AudioClipPtr>& clips, const char* what) {
  for (const engine::AudioClipPtr& clip : clips) {
    if (!clip) continue;
    if (!dictionary.emplace(clip->name, clip).second)
      engine::Log::Warning(std::string("SoundMgr: two ") + what + " clips are named " + clip->name +
                           "; the first one is used");
  }
}

}  // namespace

void SoundMgr::DescribeFields(engine::FieldList& fields) {
  fields.Add("efxNames", efxNames);
  fields.Add("bgmNames", bgmNames);
  fields.Add("natureNames", natureNames);
  fields.Add("rainName", rainName);
}

void SoundMgr::Awake() {
  MonoSingleton::Awake();
  LoadClips();
}

// Fills only what is still empty, so clips set beforehand are kept and their names are not looked
// up.
void SoundMgr::LoadClips() {
  int missing = 0;
  if (efxClips.empty()) efxClips = LoadAll("audio/efx", efxNames, missing);
  if (bgmClips.empty()) bgmClips = LoadAll("audio/bgm", bgmNames, missing);
  if (natureClips.empty()) natureClips = LoadAll("audio/nature", natureNames, missing);
  if (!rainClips) rainClips = LoadNamed("audio/rain", rainName, missing);
  size_t named = efxNames.size() + bgmNames.size() + natureNames.size() + (rainName.empty() ? 0 : 1);
  if (missing > 0)
    engine::Log::Info("SoundMgr: " + std::to_string(missing) + " of " + std::to_string(named) +
                      " sound files are not under " + engine::AssetPath("audio").string() +
                      "; those sounds stay silent");
}

void SoundMgr::Initialize() {
  if (engine::PlayerPrefs::GetInt("iSound") == 0) useEfxSound = false;
  bgmGroup = BgmGroups();
  bgmIdxList = {0, 1, 2};
  // The players are made once for the whole run.
  if (efxSources.empty()) {
    for (int i = 0; i < efxSourceCount; ++i) {
      auto* source = gameObject()->AddComponent<engine::AudioSource>();
      source->playOnAwake = false;
      source->volume = efxVolume;
      efxSources.push_back(source);
    }
    auto makeLooping = [this](float volume) {
      auto* source = gameObject()->AddComponent<engine::AudioSource>();
      source->loop = true;
      source->volume = volume;
      return source;
    };
    bgmSource = makeLooping(bgmVolume);
    natureSource = makeLooping(natureVolume);
    rainSource = makeLooping(rainVolume);
  }
  // Rebuilt on each call, so a repeated Initialize picks up changed clips while keeping the
  // existing players.
  efxDictionary.clear();
  bgmDictionary.clear();
  AddByName(efxDictionary, efxClips, "effect");
  AddByName(bgmDictionary, bgmClips, "music");
}

void SoundMgr::PlayEfx(const std::string& _name) { PlayEfxAt(_name, 1); }

void SoundMgr::PlayEfxUsingPitch(const std::string& _name) {
  PlayEfxAt(_name, engine::Random::Range(lowPitchRange, highPitchRange));
}

// One tap can reach two handlers in the same frame (a help bubble and the button under it); the
// effect sounds once rather than twice as loud.
bool SoundMgr::StartedThisFrame(const std::string& name) {
  long frame = engine::Time::frameCount();
  if (frame != efxFrame_) {
    efxFrame_ = frame;
    efxThisFrame_.clear();
  }
  if (std::find(efxThisFrame_.begin(), efxThisFrame_.end(), name) != efxThisFrame_.end()) return true;
  efxThisFrame_.push_back(name);
  return false;
}

void SoundMgr::PlayEfxAt(const std::string& name, float pitch) {
  if (!useEfxSound || StartedThisFrame(name)) return;
  for (engine::AudioSource* source : efxSources) {
    if (source->isPlaying()) continue;
    // Set on each start, because a reused player would otherwise keep the varied pitch of its
    // previous effect.
    source->pitch = pitch;
    source->SetClip(FindEfx(name));
    source->Play();
    return;
  }
  // Every player is busy: the effect is dropped.
}

void SoundMgr::StopEfx() {
  for (engine::AudioSource* source : efxSources)
    if (source->isPlaying()) source->Stop();
}

// Stops one playing copy, the first in pool order, which need not be the oldest. The clip is
// tested because FindEfx can leave a player with null.
void SoundMgr::StopEfx(const std::string& name) {
  for (engine::AudioSource* source : efxSources) {
    if (source->isPlaying() && source->clip() && source->clip()->name == name) {
      source->Stop();
      return;
    }
  }
}

// Starting an effect never resets the volume, so this level lasts until the next call.
void SoundMgr::ChangeEfxVolume(float volume) {
  for (engine::AudioSource* source : efxSources) source->volume = volume;
}

void SoundMgr::SetUseEfxSound(bool value) {
  useEfxSound = value;
  if (value) {
    PlayNature();
  } else {
    // The cleared flag only blocks new effects; those already sounding must be stopped here. The
    // ambience player is null before Initialize.
    StopEfx();
    if (natureSource) natureSource->Stop();
  }
}

// Keys are the clips' own names, and null clips are never indexed, so a listed effect whose file
// is missing also ends in the warning.
engine::AudioClipPtr SoundMgr::FindEfx(const std::string& _name) const {
  auto it = efxDictionary.find(_name);
  if (it != efxDictionary.end()) return it->second;
  engine::Log::Warning("FindEfx: no sound effect named \"" + _name + "\"");
  return nullptr;
}

engine::AudioClipPtr SoundMgr::FindBgm(const std::string& _name) const {
  auto it = bgmDictionary.find(_name);
  if (it != bgmDictionary.end()) return it->second;
  engine::Log::Warning("FindBgm " + _name + " 을 찾을수 없습니다.");
  return nullptr;
}
