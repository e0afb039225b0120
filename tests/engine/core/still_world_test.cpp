// When a world needs its next frame (so a still game can sleep), skipping the time it slept, and
// the rest that decorative steps take when the player leaves the game alone.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_input.h"
#include "probe.h"

using namespace engine;

namespace {

// A component whose Update only answers what others change.
class Follower : public Component {
  ENGINE_COMPONENT(Follower)
 public:
  void DescribeFields(FieldList&) override {}
  void Update() override {}
  // Having an Update would otherwise keep the world awake, as the enabled CoreProbe below does.
  bool NeedsEveryFrame() const override { return false; }
};
ENGINE_REGISTER_COMPONENT(Follower);

TEST(StillWorld, NeedsAFrameOnlyWhileSomethingMovesOrWaitsForTheNextOne) {
  World world;
  GameObject* object = GameObject::Create("Object");
  object->AddComponent<Follower>();
  // The new component still has its Start to run, which asks for a frame by itself, so one Step
  // comes before the world counts as still.
  world.Step(0.1f);
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded) << "a still world";

  coretest::CoreProbe* probe = object->AddComponent<coretest::CoreProbe>();
  EXPECT_EQ(world.NextFrameIn(), 0) << "a Start to run";
  world.Step(0.1f);
  EXPECT_EQ(world.NextFrameIn(), 0) << "an Update that follows the clock";
  probe->SetEnabled(false);
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded);

  Tween move = tween::MoveLocalX(&object->rectTransform(), 100, 1);
  world.Step(0.1f);
  EXPECT_EQ(world.NextFrameIn(), 0) << "a playing tween";
  move.Pause();
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded) << "a paused one";
  move.Play();
  Time::SetTimeScale(0);
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded) << "a scaled tween while time stands still";
  move.SetUpdate(TimeMode::Unscaled);
  EXPECT_EQ(world.NextFrameIn(), 0) << "an unscaled one runs on";
  // Killing the tween and restoring the scale returns the world to rest, so the pointer checks
  // below see no other reason for a frame.
  move.Kill();
  Time::SetTimeScale(1);

  PointerInput& input = world.Get<PointerInput>();
  input.PointerDown({5, 5});
  EXPECT_EQ(world.NextFrameIn(), 0) << "input to handle";
  world.Step(0.1f);
  EXPECT_EQ(world.NextFrameIn(), 0) << "a button held";
  input.PointerUp({5, 5});
  // The release is input too and needs a frame to be handled before the world can rest.
  world.Step(0.1f);
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded);

  GameObject::Destroy(object);
  EXPECT_EQ(world.NextFrameIn(), 0) << "a destruction to finish";
}

TEST(StillWorld, TimedStepsSayWhenInRealSecondsAndRunAfterTheSkippedTime) {
  World world;
  coretest::CoreProbe* probe = coretest::MakeProbe("Timer");
  // An enabled probe would ask for every frame and hide the timer's answer; timed steps run on a
  // disabled component all the same.
  probe->SetEnabled(false);
  int ran = 0;
  probe->Invoke("Ring", 2, [&] { ++ran; });
  world.Step(0.5f);
  EXPECT_NEAR(world.NextFrameIn(), 1.5, 1e-6);
  Time::SetTimeScale(0.5f);
  // 1.5 s of game time are left, which at half speed take 1.5 / 0.5 = 3 real seconds.
  EXPECT_NEAR(world.NextFrameIn(), 3.0, 1e-6) << "a slower clock reaches it later";
  Time::SetTimeScale(0);
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded) << "a stopped clock never does";
  Time::SetTimeScale(1);

  // Moves both clocks from 0.5 to 2.0, exactly when Ring is due, yet leaves running it to the next
  // Step.
  world.Skip(1.5);
  EXPECT_NEAR(Time::time(), 2.0, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-6);
  EXPECT_EQ(ran, 0) << "skipping runs nothing";
  world.Step(1.0f / 30);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded);
}

TEST(StillWorld, AmbientStepsWaitWhileTheGameRestsAndKeepTheirPauseAfterIt) {
  World world;
  coretest::CoreProbe* probe = coretest::MakeProbe("Star");
  probe->SetEnabled(false);
  // -1 stands for "has not run", which the checks and the second loop rely on.
  double twinkled = -1, rang = -1;
  probe->InvokeAmbient("Twinkle", 35, [&] { twinkled = Time::unscaledTime(); });
  probe->Invoke("Ring", 40, [&] { rang = Time::unscaledTime(); });
  while (Time::unscaledTime() < 60) world.Step(0.5f);  // nobody touches the game
  EXPECT_TRUE(world.resting());
  EXPECT_EQ(twinkled, -1) << "decoration waits";
  EXPECT_NEAR(rang, 40, 1e-6) << "the game's own steps do not";
  // Ring is done and the waiting Twinkle does not count, so a resting game can sleep.
  EXPECT_EQ(world.NextFrameIn(), kNoFrameNeeded);

  world.NoteInput();  // 30 s of rest: the twinkle, 5 s into it when the rest began, is 5 s away
  EXPECT_FALSE(world.resting());
  EXPECT_NEAR(world.NextFrameIn(), 5, 1e-6);
  while (twinkled < 0 && Time::unscaledTime() < 70) world.Step(0.5f);
  // The 5 s left when rest began at 30 are counted on from the input at 60, giving 65. Frames of
  // 0.5 s are exact in binary, so the step lands on a frame without drift.
  EXPECT_NEAR(twinkled, 65, 1e-6);
}

}  // namespace
