/*
 * Plays clips through SDL_mixer and hands out voice ids counted up from 1, with 0 meaning nothing
 * started. Load settles whether a clip can stream or is decoded; Start then picks the single music
 * stream or a mixer channel. voices_ maps an id to its place, while channelVoice_ and musicVoice_
 * record which id holds that place now, so an id whose sound was replaced cannot touch the newer
 * one. Finished voices stay recorded until their place is used again or they are stopped.
 */
#include "engine/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kStreamLongerThan = 10;  // seconds
constexpr int kChannels = 32;

// alen counts bytes in the device's format, so 176400 bytes of 16-bit stereo at 44100 Hz give
// 176400 / 4 / 44100 = 1 second. A missing chunk or a closed device gives 0.
float ChunkSeconds(const Mix_Chunk* chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !Mix_QuerySpec(&freq, &format, &channels)) return 0;
  int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return bytesPerFrame > 0 ? static_cast<float>(chunk->alen) / bytesPerFrame / freq : 0;
}

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlAudioBackend::ClipData {
  std::string file;
  Mix_Music* music = nullptr;         // set for clips long enough to stream
  Mix_Chunk* chunk = nullptr;         // decoded whole (for long clips only when needed)
  std::map<int, Mix_Chunk*> pitched;  // by pitch in thousandths

  // SDL_mixer stops whatever still plays a chunk or music it frees, so dropping the last handle to
  // a clip also ends its sound.
  ~ClipData() {
    for (auto& [key, c] : pitched) Mix_FreeChunk(c);
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
  }

  Mix_Chunk* Decoded() {
    if (!chunk) chunk = Mix_LoadWAV(file.c_str());
    return chunk;
  }

  // The decoded clip resampled to play pitch times faster (16-bit device samples only).
  Mix_Chunk* AtPitch(float pitch) {
    Mix_Chunk* base = Decoded();
    // Rounding to thousandths lets close pitches share one copy: 1.2 and 1.2004 both give 1200. A
    // key of 1000, or of zero or below, plays the clip unchanged.
    int key = static_cast<int>(std::lround(pitch * 1000));
    if (!base || key == 1000 || key <= 0) return base;
    if (auto it = pitched.find(key); it != pitched.end()) return it->second;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // A clip keeps at most 32 resampled copies and evicts none; a further pitch plays the clip
    // unchanged.
    if (!Mix_QuerySpec(&freq, &format, &channels) || SDL_AUDIO_BITSIZE(format) != 16 || pitched.size() >= 32)
      return base;
    const auto* in = reinterpret_cast<const Sint16*>(base->abuf);
    size_t inFrames = base->alen / (2 * channels);
    double step = key / 1000.0;
    size_t outFrames = static_cast<size_t>(inFrames / step);
    if (inFrames < 2 || outFrames == 0) return base;
    auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * 2 * channels));
    if (!out) return base;
    for (size_t f = 0; f < outFrames; ++f) {
      double at = f * step;
      // Capped at the second to last frame because the blend below also reads frame i + 1. At
      // pitch 1.5, output frame 1 lies at 1.5: i is 1, t is 0.5, and the sample is halfway between
      // input frames 1 and 2.
      size_t i = std::min(static_cast<size_t>(at), inFrames - 2);
      double t = at - i;
      for (int c = 0; c < channels; ++c) {
        double a = in[i * channels + c], b = in[(i + 1) * channels + c];
        out[f * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
      }
    }
    // Mix_QuickLoad_RAW does not take ownership; mark the chunk as owning so Mix_FreeChunk frees it.
    Mix_Chunk* made = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(outFrames * 2 * channels));
    if (!made) {
      SDL_free(out);
      return base;
    }
    made->allocated = 1;
    pitched[key] = made;
    return made;
  }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_OPUS);  // formats not built in stay unreadable
  // Asks for 16-bit samples, the width AtPitch can resample, and a buffer of 1024 frames, about 23
  // ms at 44100 Hz.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = std::string("cannot open the sound device: ") + Mix_GetError();
    // Left started for ReleaseFailedOpen: tearing SDL's audio down blocks for a tenth of a
    // second, and the first frame would wait for it.
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

void SdlAudioBackend::ReleaseFailedOpen() {
  // Does nothing when SDL audio is not running, as when its start was what failed in Open.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) return;
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<LoadedClip> SdlAudioBackend::Load(const std::filesystem::path& file, std::string* error) {
  auto data = std::make_shared<ClipData>();
  data->file = file.string();
  float length = 0;
  // Opened as music first because music can report its duration. Only a clip over ten seconds
  // keeps this handle; a shorter one, or one whose duration is unknown (-1), is decoded instead.
  if (Mix_Music* music = Mix_LoadMUS(data->file.c_str())) {
    length = static_cast<float>(Mix_MusicDuration(music));
    if (length > kStreamLongerThan)
      data->music = music;
    else
      Mix_FreeMusic(music);
  }
  if (!data->music) {
    if (!data->Decoded()) {
      if (error) *error = Mix_GetError();
      return std::nullopt;
    }
    length = ChunkSeconds(data->chunk);
  }
  // The handle points at the ClipData, which Start casts back, and shares its ownership, so the
  // clip lives as long as a handle does.
  return LoadedClip{length, std::shared_ptr<void>(data, data.get())};
}

int SdlAudioBackend::StartStreamed(ClipData& data, const VoiceSettings& settings) {
  if (Mix_PlayMusic(data.music, settings.loop ? -1 : 0) != 0) {
    Log::Warning("cannot play " + data.file + ": " + Mix_GetError());
    return 0;
  }
  Mix_VolumeMusic(MixVolume(settings.volume));
  int id = nextVoice_++;
  // Forgets the voice that streamed before; with none, this erases id 0, which is never handed
  // out.
  voices_.erase(musicVoice_);
  voices_[id] = Voice{-1};
  musicVoice_ = id;
  return id;
}

int SdlAudioBackend::StartOnChannel(ClipData& data, const VoiceSettings& settings) {
  Mix_Chunk* chunk = data.AtPitch(settings.pitch);
  if (!chunk) {
    Log::Warning("cannot decode " + data.file + ": " + Mix_GetError());
    return 0;
  }
  int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: the effect is dropped, as on a phone with its voices used up.
    return 0;
  }
  // A channel keeps its volume from one sound to the next, so it must be set at each start.
  Mix_Volume(channel, MixVolume(settings.volume));
  int id = nextVoice_++;
  // The mixer chose a free channel, so an id still recorded for it belongs to a sound that has
  // ended.
  if (auto old = channelVoice_.find(channel); old != channelVoice_.end()) voices_.erase(old->second);
  voices_[id] = Voice{channel};
  channelVoice_[channel] = id;
  return id;
}

int SdlAudioBackend::Start(const AudioClip& clip, const VoiceSettings& settings) {
  auto* data = static_cast<ClipData*>(clip.handle.get());
  if (!data) return 0;
  bool streamFree = !musicVoice_ || !IsPlaying(musicVoice_);
  if (data->music && streamFree) return StartStreamed(*data, settings);
  return StartOnChannel(*data, settings);
}

void SdlAudioBackend::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.channel < 0) {
    if (musicVoice_ == voice) Mix_HaltMusic();
    musicVoice_ = 0;
  } else {
    Mix_HaltChannel(it->second.channel);
    channelVoice_.erase(it->second.channel);
  }
  voices_.erase(it);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.channel < 0) {
    if (musicVoice_ == voice) Mix_VolumeMusic(MixVolume(volume));
  } else {
    Mix_Volume(it->second.channel, MixVolume(volume));
  }
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  if (it->second.channel < 0) return musicVoice_ == voice && Mix_PlayingMusic();
  auto owner = channelVoice_.find(it->second.channel);
  return owner != channelVoice_.end() && owner->second == voice && Mix_Playing(it->second.channel);
}

}  // namespace engine
