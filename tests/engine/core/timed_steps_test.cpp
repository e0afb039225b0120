/*
 * Checks when delayed and repeating steps run, and when they must not. Frames advances the world
 * in steps of 0.1 s and counts them, and the handlers made by Note record that count, so "Tick@3"
 * means that Tick ran in the third frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "probe.h"

using namespace engine;
using coretest::CoreProbe;
using coretest::MakeProbe;
using ::testing::ElementsAre;

namespace {

class TimedStepsTest : public ::testing::Test {
 protected:
  // Runs frames of 0.1 s and notes the frame number of each fired step.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      world.Step(0.1f);
    }
  }
  // The name is captured by value because the handler outlives this call; the frame number is read
  // when it fires.
  std::function<void()> Note(std::string name) {
    return [this, name] { fired.push_back(name + "@" + std::to_string(frame)); };
  }
  World world;
  // Declared after the world, since the probe's object needs a live world to be created in.
  CoreProbe* probe = MakeProbe("P");
  int frame = 0;
  std::vector<std::string> fired;
};

TEST_F(TimedStepsTest, OneShotAndRepeatingFireOnScaledTime) {
  probe->Invoke("Once", 0.25f, Note("Once"));
  probe->InvokeRepeating("Tick", 0.1f, 0.2f, Note("Tick"));
  EXPECT_TRUE(probe->IsInvoking("Once"));
  Frames(6);
  // Once is due at 0.25 s and so waits for the frame that reaches 0.3; Tick is due at 0.1, 0.3 and
  // 0.5.
  EXPECT_THAT(fired, ElementsAre("Tick@1", "Once@3", "Tick@3", "Tick@5"));
  EXPECT_FALSE(probe->IsInvoking("Once"));
  EXPECT_TRUE(probe->IsInvoking("Tick"));

  fired.clear();
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_TRUE(fired.empty());
  Time::SetTimeScale(1);
  Frames(2);
  // Frames 7 to 16 left scaled time at 0.6, so the tick due at 0.7 comes in frame 17.
  EXPECT_THAT(fired, ElementsAre("Tick@17"));
}

TEST_F(TimedStepsTest, CancelOneNameOrAll) {
  probe->InvokeRepeating("A", 0.1f, 0.1f, Note("A"));
  probe->InvokeRepeating("B", 0.1f, 0.1f, Note("B"));
  probe->Invoke("C", 0.5f, Note("C"));
  Frames(1);
  probe->CancelInvoke("A");
  EXPECT_FALSE(probe->IsInvoking("A"));
  EXPECT_TRUE(probe->IsInvoking());
  Frames(1);
  probe->CancelInvoke();
  EXPECT_FALSE(probe->IsInvoking());
  Frames(5);
  EXPECT_THAT(fired, ElementsAre("A@1", "B@1", "B@2"));
}

TEST_F(TimedStepsTest, HandlersMayCancelOrRescheduleSteps) {
  probe->Invoke("First", 0.1f, [&] {
    fired.push_back("First");
    probe->CancelInvoke("Second");             // due in the same frame, so it must not run
    probe->Invoke("Again", 0, Note("Again"));  // next frame, not this one
  });
  probe->Invoke("Second", 0.1f, Note("Second"));
  Frames(2);
  EXPECT_THAT(fired, ElementsAre("First", "Again@2"));
}

TEST_F(TimedStepsTest, FireOnInactiveObjectsButDieWithTheComponent) {
  probe->InvokeRepeating("Tick", 0.1f, 0.1f, Note("Tick"));
  probe->gameObject()->SetActive(false);
  Frames(1);
  GameObject::Destroy(probe->gameObject());
  CoreProbe* other = MakeProbe("Other");
  // The same step name on another component is separate: this one fires, while the destroyed
  // probe's Tick does not run again.
  other->Invoke("Tick", 0.1f, Note("Other"));
  Frames(3);
  EXPECT_THAT(fired, ElementsAre("Tick@1", "Other@2"));
}

}  // namespace
