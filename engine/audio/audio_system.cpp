/*
 * Holds raw pointers to the playing sources and advances them by real time, once per tick or in
 * one large step after a skip. Sources add and remove themselves.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace engine {

// Sources may outlive the system; clearing their pointer keeps a later Finish from calling Remove
// on it.
AudioSystem::~AudioSystem() {
  for (AudioSource* source : playing_) source->system_ = nullptr;
}

void AudioSystem::Tick() { AdvanceAll(Time::unscaledDeltaTime()); }

void AudioSystem::OnSkipped(double realSeconds) { AdvanceAll(static_cast<float>(realSeconds)); }

void AudioSystem::AdvanceAll(float dt) {
  // Advancing can finish a source, which removes it from the list.
  std::vector<AudioSource*> sources = playing_;
  // Looked up again in the live list, because a source in the copy may have been removed by an
  // earlier Advance.
  for (AudioSource* source : sources)
    if (std::find(playing_.begin(), playing_.end(), source) != playing_.end()) source->Advance(dt);
}

void AudioSystem::Add(AudioSource* source) {
  if (std::find(playing_.begin(), playing_.end(), source) == playing_.end()) playing_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  playing_.erase(std::remove(playing_.begin(), playing_.end(), source), playing_.end());
}

}  // namespace engine
