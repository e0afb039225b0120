/*
 * Tweens an audio source's volume through a getter and setter given to LinkedValue, passing values
 * on unclamped.
 */
#include "engine/tween/audio_tweens.h"

#include "engine/tween/linked_tween.h"

namespace engine::tween {

Tween Volume(AudioSource* source, float volume, float duration) {
  return LinkedValue(
      source, "Volume", volume, duration, [](AudioSource* s) { return s->volume; },
      [](AudioSource* s, float v) { s->volume = v; });
}

}  // namespace engine::tween
