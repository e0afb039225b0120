/*
 * Simulates a particle effect and draws it as coloured quads. Play resets the clock and the random
 * sequence and emits the first burst; Update then calls Simulate, which ages and moves the
 * particles, removes the expired ones and emits new ones. Populate turns the survivors into
 * triangles. playing_ covers the whole run, while emitting_ ends earlier when a run that does not
 * loop reaches its duration.
 */
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}  // namespace

void ParticleSystem::DescribeFields(FieldList& f) {
  Graphic::DescribeFields(f);
  f.Add("duration", duration);
  f.Add("looping", looping);
  f.Add("playOnAwake", playOnAwake);
  f.Add("startLifetime", startLifetime);
  f.Add("startSpeed", startSpeed);
  f.Add("startSize", startSize);
  f.Add("startRotation", startRotation);
  f.Add("rotationSpeed", rotationSpeed);
  f.Add("emissionRate", emissionRate);
  f.Add("burstCount", burstCount);
  f.Add("maxParticles", maxParticles);
  f.Add("gravity", gravity);
  f.Add("direction", direction);
  f.Add("spread", spread);
  f.Add("shapeRadius", shapeRadius);
  f.Add("startColor", startColor);
  f.Add("endColor", endColor);
  f.Add("endSizeScale", endSizeScale);
  f.Add("sprite", sprite_);
  f.Add("seed", seed);
}

float ParticleSystem::Random01() {
  // xorshift32: the same sequence on every platform.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // Dropping 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and below
  // 1.
  return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  // Xorshift never leaves the state 0, so seed 0 is replaced by 1.
  random_ = seed != 0 ? static_cast<uint32_t>(seed) : 1u;
  Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int k = 0; k < count && static_cast<int>(particles_.size()) < maxParticles; ++k) {
    Particle p;
    // Direction 90 with spread 30 gives angles from 75 to 105 degrees. The order of the random
    // draws is part of the result: moving one changes the effect a seed produces.
    float angle = (direction + (Random01() - 0.5f) * spread) * kDegToRad;
    float speed = Range(startSpeed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (shapeRadius > 0) {
      // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
      // radius, which encloses a quarter of the area.
      float r = shapeRadius * std::sqrt(Random01());
      float a = 2 * std::numbers::pi_v<float> * Random01();
      p.position = {std::cos(a) * r, std::sin(a) * r};
    }
    // The lower limit keeps the division by lifetime in Populate finite.
    p.lifetime = std::max(0.01f, Range(startLifetime));
    p.size = Range(startSize);
    p.rotation = Range(startRotation);
    p.spin = Range(rotationSpeed);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Particles are moved before this check, so those alive at Stop still finish their lives.
  if (!playing_) return;
  if (emitting_) {
    time_ += dt;
    // Carries fractions between frames: at 10 per second and steps of 0.016 s the debt reaches
    // 1.12 on the seventh step, one particle is emitted and 0.12 remains.
    emitDebt_ += std::max(0.0f, emissionRate) * dt;
    int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (time_ >= duration) {
      if (looping && duration > 0) {
        // Keeps the overshoot, so 5.02 s into a 5 s loop continues at 0.02 s.
        time_ = std::fmod(time_, duration);
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  Clear();
  // Play returns at once while playing_ is set, so it is cleared to force a restart.
  playing_ = false;
  Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

bool ParticleSystem::NeedsEveryFrame() const { return !isStopped() && Time::timeScale() > 0; }

void ParticleSystem::Populate(DrawContext& c) {
  if (particles_.empty()) return;
  Color base = FinalColor(c.groupAlpha);
  if (base.a <= 0) return;
  DrawItem& item = c.list.BeginTriangles(sprite_);
  item.source = gameObject();
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    Color k = Lerp(startColor, endColor, life);
    Color col{k.r * base.r, k.g * base.g, k.b * base.b, k.a * base.a};
    if (col.a <= 0) continue;
    // Half the side length: size 20 with endSizeScale 0.5 is 15 wide at mid-life, so half is 7.5.
    float half = p.size * Lerp(1, endSizeScale, life) / 2;
    float cs = std::cos(p.rotation * kDegToRad) * half, sn = std::sin(p.rotation * kDegToRad) * half;
    auto corner = [&](float x, float y) {
      return c.toCanvas.Apply({p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs});
    };
    DrawVertex q[4] = {{corner(-1, -1), {0, 0}, col},
                       {corner(-1, 1), {0, 1}, col},
                       {corner(1, 1), {1, 1}, col},
                       {corner(1, -1), {1, 0}, col}};
    c.list.AddQuadVertices(q);
  }
  c.list.EndTriangles();
}

ENGINE_REGISTER_COMPONENT(ParticleSystem);

}  // namespace engine
