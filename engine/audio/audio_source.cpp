/*
 * Plays one clip through the installed backend while timing it on its own clock. Starting a voice
 * registers the source with the AudioSystem, whose per-frame Advance forwards volume changes, adds
 * to the elapsed time and ends a clip that has run out. Stop and Finish undo this, and both leave
 * the source unregistered.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

namespace {
// Frame times are floats: thirty steps of 1/30 s may sum to a hair under one second.
constexpr double kEndTolerance = 1e-4;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Unregisters the source, so the AudioSystem keeps no pointer to a destroyed object.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::DescribeFields(FieldList& fields) {
  fields.Add("clip", clip_);
  fields.Add("volume", volume);
  fields.Add("pitch", pitch);
  fields.Add("loop", loop);
  fields.Add("playOnAwake", playOnAwake);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() { StartVoice(/*checkEnabled=*/true); }

// Stops first, so a start that is then refused still ends the previous playback. OnEnable skips
// the enabled check; Play does not.
void AudioSource::StartVoice(bool checkEnabled) {
  Stop();
  if (!clip_) return;
  if (checkEnabled && !isActiveAndEnabled()) {
    Log::Warning("AudioSource on " + gameObject()->Path() + " is disabled; it does not play " + clip_->name);
    return;
  }
  if (clip_->backendGeneration != Audio::BackendGeneration()) {
    Log::Warning("AudioSource on " + gameObject()->Path() + ": the clip " + clip_->name +
                 " belongs to an audio device that was closed; load it again");
    return;
  }
  // Pitch and loop are copied here, so later edits wait for the next start; a pitch of 0 or less
  // plays at 1.
  playPitch_ = pitch > 0 ? pitch : 1;
  playLoop_ = loop;
  sentVolume_ = Clamp01(volume);
  voice_ = Audio::Backend().Start(*clip_, {sentVolume_, playPitch_, playLoop_});
  voiceGeneration_ = Audio::BackendGeneration();
  if (voice_ == 0) return;  // the device cannot play it now: the source stays free
  playing_ = true;
  elapsed_ = 0;
  system_ = &gameObject()->world()->Get<AudioSystem>();
  system_->Add(this);
}

void AudioSource::Stop() {
  // Voice ids can repeat across backends, so an id from an earlier generation must not be passed
  // on: it could stop someone else's voice.
  if (voice_ != 0 && voiceGeneration_ == Audio::BackendGeneration()) Audio::Backend().Stop(voice_);
  Finish();
}

// Resets the bookkeeping without calling the backend, for voices that are already gone.
void AudioSource::Finish() {
  if (system_) system_->Remove(this);
  system_ = nullptr;
  playing_ = false;
  voice_ = 0;
  elapsed_ = 0;
}

void AudioSource::Advance(float realSeconds) {
  if (voiceGeneration_ != Audio::BackendGeneration() || !Audio::Backend().IsPlaying(voice_)) {
    Finish();  // the device ended or dropped the voice
    return;
  }
  if (float v = Clamp01(volume); v != sentVolume_) {
    sentVolume_ = v;
    Audio::Backend().SetVolume(voice_, v);
  }
  // At pitch 2 a 1/30 s frame adds 1/15 s, so a one-second clip ends after 15 frames.
  elapsed_ += static_cast<double>(realSeconds) * playPitch_;
  if (!playLoop_ && elapsed_ >= clip_->length - kEndTolerance) Stop();
}

float AudioSource::time() const {
  if (!playing_) return 0;
  // A two-second loop with 5 s elapsed reports 1 s. A loop of zero length takes the last return
  // instead, which avoids fmod by zero and gives 0.
  if (playLoop_ && clip_->length > 0)
    return static_cast<float>(std::fmod(elapsed_, static_cast<double>(clip_->length)));
  return static_cast<float>(std::min(elapsed_, static_cast<double>(clip_->length)));
}

void AudioSource::OnEnable() {
  if (playOnAwake) StartVoice(/*checkEnabled=*/false);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
