#pragma once
// Particles: emitted from the object's pivot at a rate (plus a burst at each Play), flying in a
// spread of directions, pulled down by gravity, growing or shrinking and changing colour over
// their life. Deterministic: each Play restarts the random sequence from seed. Particles live in
// the object's own space, so they follow it. Time is scaled game time.
//
// Scene fields: "duration", "looping", "playOnAwake", "startLifetime" [min, max],
// "startSpeed" [min, max], "startSize" [min, max], "emissionRate" (per second), "burstCount",
// "maxParticles", "gravity" (units/s^2 downwards), "direction" (degrees, 90 = up), "spread"
// (degrees around direction), "shapeRadius", "startColor", "endColor" (colour over life),
// "endSizeScale", "startRotation" [min, max] and "rotationSpeed" [min, max] (degrees),
// "sprite", "seed", and Graphic's "color", "material".
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_values.h"

namespace engine {

class ParticleSystem : public Graphic {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() { raycastTarget = false; }

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  Vec2 startLifetime{1, 1};
  Vec2 startSpeed{100, 100};
  Vec2 startSize{20, 20};
  Vec2 startRotation{0, 0};
  Vec2 rotationSpeed{0, 0};
  float emissionRate = 10;
  int burstCount = 0;
  int maxParticles = 200;
  float gravity = 0;
  float direction = 90;
  float spread = 30;
  float shapeRadius = 0;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float endSizeScale = 1;
  int seed = 1;

  void Play();   // from the start unless already playing
  void Stop();   // stops emitting; living particles fade out on their own
  void Clear();  // removes every particle
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  // Advances by dt seconds (Update does it with the frame's delta).
  void Simulate(float dt);

  const PicturePtr& sprite() const { return sprite_; }  // nullptr: square particles
  void SetSprite(PicturePtr picture) { sprite_ = std::move(picture); }

  void DescribeFields(FieldList& fields) override;
  void OnEnable() override;
  void Update() override;
  bool NeedsEveryFrame() const override;  // while it emits or particles live
  void Populate(DrawContext& context) override;

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  float Random01();
  float Range(Vec2 minMax) { return Lerp(minMax.x, minMax.y, Random01()); }
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  uint32_t random_ = 1;
  PicturePtr sprite_;
};

}  // namespace engine
