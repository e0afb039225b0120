#pragma once
// Tweens of audio players. Each targets the source (tween::Kill(source) stops them) and dies
// with its object.
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace engine::tween {

Tween Volume(AudioSource* source, float volume, float duration);

}  // namespace engine::tween
