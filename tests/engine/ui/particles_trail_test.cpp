/*
 * Steps particle systems and a trail through fixed time slices, then checks their counts, their
 * states and the vertices they add to the draw list. Particles and trail segments are drawn as
 * quads of six vertices, so vertex counts follow from the number of particles or points. The exact
 * counts depend on the step lengths and on the settings in Flowers, so changing either means
 * working them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/trail_renderer.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// Configured while inactive, as a scene would, so playOnAwake is off before activation.
ParticleSystem* Flowers(const std::string& name) {
  GameObject* o = uitest::Box(name, nullptr, 100, 100, 10, 10);
  o->SetActive(false);
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->emissionRate = 20;
  ps->burstCount = 5;
  // The shortest life keeps the burst alive through the first half second, and the longest decides
  // how many steps a stopped system needs to run empty.
  ps->startLifetime = {0.5f, 1.0f};
  ps->startSpeed = {50, 150};
  ps->spread = 120;
  ps->gravity = 100;
  ps->startColor = {1, 1, 1, 1};
  ps->endColor = {1, 0, 0, 0};
  // Both systems get the same seed, which is why their particles can be compared one by one.
  ps->seed = 42;
  o->SetActive(true);
  return ps;
}

TEST(ParticleSystem, PlaysDeterministicallyStopsAndClears) {
  World world;
  ParticleSystem* a = Flowers("A");
  ParticleSystem* b = Flowers("B");
  EXPECT_TRUE(a->isStopped());
  a->Play();
  b->Play();
  EXPECT_EQ(a->particleCount(), 5);  // the burst
  for (int i = 0; i < 15; ++i) world.Step(1 / 30.0f);
  ASSERT_EQ(a->particleCount(), b->particleCount());
  EXPECT_EQ(a->particleCount(), 15);  // 5 + 20/s for half a second, none dead yet
  for (int i = 0; i < a->particleCount(); ++i) EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
  EXPECT_TRUE(a->isPlaying());

  DrawList list;
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].count, 6u * 15);
  EXPECT_LT(list.vertices[list.items[0].first].color.a, 0.8f);  // the burst is half way through its life

  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(a->isStopped());  // its particles live on
  // 31 steps last a little over a second, longer than the longest life.
  for (int i = 0; i < 31; ++i) world.Step(1 / 30.0f);
  EXPECT_TRUE(a->isStopped());
  b->Stop();
  // Stop leaves the living particles, and a system with particles does not count as stopped, so
  // Clear is needed to end it at once.
  b->Clear();
  EXPECT_TRUE(b->isStopped());
  b->Play();  // a new play repeats the same show
  EXPECT_EQ(b->particleCount(), 5);
}

TEST(ParticleSystem, ANonLoopingSystemEndsAfterItsDuration) {
  World world;
  ParticleSystem* ps = Flowers("P");
  ps->looping = false;
  ps->duration = 0.2f;
  // Below the 5 + 20 x 0.2 = 9 particles that would otherwise be emitted, so the cap takes effect.
  ps->maxParticles = 6;
  ps->Play();
  for (int i = 0; i < 6; ++i) world.Step(1 / 30.0f);
  EXPECT_EQ(ps->particleCount(), 6);  // capped
  EXPECT_FALSE(ps->isEmitting());
  // 40 steps are about 1.33 seconds, enough for the last particle to die.
  for (int i = 0; i < 40; ++i) world.Step(1 / 30.0f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST(TrailRenderer, FollowsTheObjectAndFadesOut) {
  World world;
  GameObject* star = uitest::Box("Star", nullptr, 0, 0, 10, 10);
  auto* trail = star->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  for (int i = 0; i < 6; ++i) {
    // The object moves before the step, so the last step records x = 100.
    star->rectTransform().anchoredPosition = {i * 20.0f, 0};
    world.Step(0.1f);
  }
  EXPECT_EQ(trail->positionCount(), 5);  // points older than half a second are gone
  DrawList list;
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& strip = list.items[0];
  EXPECT_EQ(strip.kind, DrawKind::Triangles);
  // Five points make four segments of six vertices each.
  EXPECT_EQ(strip.count, 4u * 6);
  const DrawVertex& head = list.vertices[strip.first + strip.count - 2];  // last quad's new end
  EXPECT_FLOAT_EQ(head.position.x, 100);
  EXPECT_FLOAT_EQ(head.color.a, 1);
  // The oldest point left is about 0.4 of its 0.5 seconds old, so most of its opacity is gone.
  EXPECT_LT(list.vertices[strip.first].color.a, 0.3f);

  star->SetActive(false);
  // No step in between: switching the object off drops the points at once.
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
