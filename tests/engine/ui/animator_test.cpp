/*
 * Checks the animator, which plays keyed clips as states of a small machine loaded from JSON. Each
 * frame advances the current clip, writes its curves to the object or a child found by path, and
 * takes a transition when its trigger is set or its clip runs out. The later tests ask whether the
 * animator still needs frames, which decides if a world at rest may stop drawing them.
 */
#include "engine/ui/animator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// Idle swings y from 0 to 10 and back in 2 s. Fly runs once for 1 s and returns to Idle by exit
// time; its Wing curves address the child by name, while alpha has no path and acts on the owl
// itself.
const nlohmann::json kOwl = nlohmann::json::parse(R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 2, "loop": true, "curves": [
      {"property": "anchoredPosition.y", "keys": [[0, 0], [1, 10], [2, 0]]}]},
    {"name": "Fly", "length": 1, "curves": [
      {"path": "Wing", "property": "rotation", "keys": [[0, 0], [1, 90]]},
      {"path": "Wing", "property": "active", "keys": [[0, 1], [0.5, 0]]},
      {"property": "alpha", "keys": [[0, 1], [1, 0.5]]}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Fly", "trigger": "Fly"},
    {"from": "Fly", "to": "Idle", "exitTime": 1}
  ]
})");

struct Owl {
  // Must stay the first member: members are initialized in order, and the objects below are
  // created in this world.
  World world;
  GameObject* owl = uitest::Box("Owl", nullptr, 0, 0, 10, 10);
  GameObject* wing = uitest::Box("Wing", owl, 0, 0, 5, 5);
  CanvasGroup* group = owl->AddComponent<CanvasGroup>();
  Animator* animator = owl->AddComponent<Animator>();
  // An empty string means the data was accepted. EXPECT is used because ASSERT returns from the
  // function, which a constructor does not allow.
  Owl() { EXPECT_EQ(uitest::ReadFields(*animator, kOwl), ""); }
  // A quarter second is exact in binary, so clip times add up without rounding error.
  void Frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

TEST(Animator, TriggersMoveBetweenStatesAndClipsDriveProperties) {
  Owl o;
  o.animator->Rebind();
  EXPECT_TRUE(o.animator->IsInState("Idle"));
  o.Frames(2);  // 0.5 s into the looping idle clip
  EXPECT_FLOAT_EQ(o.owl->rectTransform().anchoredPosition.y, 5);
  o.Frames(8);  // 2.5 s: looped round
  EXPECT_FLOAT_EQ(o.owl->rectTransform().anchoredPosition.y, 5);

  o.animator->SetTrigger("Fly");
  // This frame goes into taking the transition: Fly starts at time 0 and first advances in the
  // next one.
  o.Frames(1);
  EXPECT_TRUE(o.animator->IsInState("Fly"));
  EXPECT_FALSE(o.animator->IsTriggerSet("Fly"));  // used up by the transition
  EXPECT_TRUE(o.wing->activeSelf());
  o.Frames(1);  // 0.25 s into Fly
  // A quarter of the way from 0 to 90 is 22.5, and alpha has gone a quarter of the way from 1 to
  // 0.5.
  EXPECT_FLOAT_EQ(o.wing->rectTransform().localEulerAngles.z, 22.5f);
  EXPECT_FLOAT_EQ(o.group->alpha, 0.875f);  // "alpha" drives the group when there is one
  o.Frames(1);
  EXPECT_FALSE(o.wing->activeSelf());  // stepped, not blended
  o.Frames(2);                         // the clip ends: back to idle by exit time
  EXPECT_TRUE(o.animator->IsInState("Idle"));
}

TEST(Animator, TriggersWaitForATransitionAndResetOnActivation) {
  Owl o;
  o.Frames(1);
  o.animator->Play("Fly");
  o.animator->SetTrigger("Fly");  // no transition leaves Fly on "Fly": the trigger waits
  // Four frames play the 1 s clip to its end. Arriving in Idle does not use the waiting trigger in
  // the same frame.
  o.Frames(4);
  EXPECT_TRUE(o.animator->IsInState("Idle"));
  EXPECT_TRUE(o.animator->IsTriggerSet("Fly"));
  o.Frames(1);  // Idle takes it
  EXPECT_TRUE(o.animator->IsInState("Fly"));
  EXPECT_FALSE(o.animator->IsTriggerSet("Fly"));
  o.animator->SetTrigger("Other");
  // Switching the object off and on returns the animator to its default state and clears its
  // triggers, even one that no transition uses.
  o.owl->SetActive(false);
  o.owl->SetActive(true);
  EXPECT_TRUE(o.animator->IsInState("Idle"));
  EXPECT_FALSE(o.animator->IsTriggerSet("Other"));
  // Speed stops the clip's time but not the transitions: the trigger is still taken, and Fly stays
  // on its first pose.
  o.animator->speed = 0;  // a stopped controller holds its pose
  o.animator->SetTrigger("Fly");
  o.Frames(1);
  EXPECT_TRUE(o.animator->IsInState("Fly"));
  EXPECT_FLOAT_EQ(o.animator->normalizedTime(), 0);
}

TEST(Animator, BadClipDataIsReportedAndMissingTargetsWarn) {
  World world;
  Animator* a = uitest::Box("A", nullptr, 0, 0, 1, 1)->AddComponent<Animator>();
  // Reading rejects an unknown property, keys that are not a list, and a transition without a
  // target state.
  EXPECT_NE(uitest::ReadFields(
                *a, {{"states", {{{"name", "S"}, {"curves", {{{"property", "colour"}, {"keys", {{0, 1}}}}}}}}}}),
            "");
  EXPECT_NE(
      uitest::ReadFields(*a, {{"states", {{{"name", "S"}, {"curves", {{{"property", "scale"}, {"keys", "x"}}}}}}}}),
      "");
  EXPECT_NE(uitest::ReadFields(*a, {{"transitions", {{{"from", "S"}}}}}), "");
  // A path that matches no child is not a data error: the clip loads, and the miss is reported as
  // a warning when the animator binds or runs.
  EXPECT_EQ(uitest::ReadFields(
                *a, {{"states",
                      {{{"name", "S"}, {"curves", {{{"path", "Nope"}, {"property", "scale"}, {"keys", {{0, 2}}}}}}}}}}),
            "");
  LogCapture capture;
  a->Rebind();
  world.Step(0.1f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Nope"));
  a->Play("Missing");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Missing"));
}

TEST(Animator, AnAmbientLoopPlaysOutItsCycleAndHoldsWhileTheGameRests) {
  for (bool ambient : {true, false}) {
    SCOPED_TRACE(ambient ? "ambient" : "plain");
    Owl o;
    o.animator->ambient = ambient;
    o.Frames(4);
    // Sets the clip 1 s behind the world's clock. The rest begins at 30 s, which then falls at 29
    // s of clip time, in the middle of a 2 s cycle; without this it would fall on a cycle's end.
    o.animator->Rebind();
    o.Frames(115);  // 29.75 s without input
    EXPECT_FALSE(o.world.resting());
    o.Frames(1);  // the idle clip is half through its cycle
    EXPECT_TRUE(o.world.resting());
    EXPECT_TRUE(o.animator->NeedsEveryFrame()) << "the cycle under way plays out";
    // Another 1.5 s: the plain animator reaches 30.5 s, which is 0.5 s into a cycle, so y is 5.
    // The ambient one stops after 1 s, at the cycle's end.
    o.Frames(6);
    float y = o.owl->rectTransform().anchoredPosition.y;
    if (!ambient) {
      EXPECT_FLOAT_EQ(y, 5) << "only decorations rest";
      EXPECT_TRUE(o.animator->NeedsEveryFrame());
      continue;
    }
    EXPECT_FLOAT_EQ(y, 0) << "held at the cycle's end";
    EXPECT_FALSE(o.animator->NeedsEveryFrame());
    EXPECT_EQ(o.world.NextFrameIn(), kNoFrameNeeded);
    // Input ends the rest, and the held clip continues from the start of a cycle, so two frames
    // bring y to 5.
    o.world.NoteInput();
    o.Frames(2);
    EXPECT_FLOAT_EQ(o.owl->rectTransform().anchoredPosition.y, 5) << "it goes on from where it held";

    // With the two frames before it this makes 33 s since the input, more than the 30 s before
    // resting plus a full 2 s cycle.
    o.Frames(130);  // left alone again, and held
    ASSERT_FALSE(o.animator->NeedsEveryFrame());
    o.animator->SetTrigger("Fly");
    o.Frames(1);
    EXPECT_TRUE(o.animator->IsInState("Fly"));
    EXPECT_TRUE(o.animator->NeedsEveryFrame()) << "a pose asked for while resting plays out";
  }
}

TEST(Animator, NeedsFramesOnlyWhileSomethingCanStillChange) {
  // No default state is named, so the first one is used. Still loops between two equal keys and
  // changes nothing; the transition from Blink has neither trigger nor exit time and is taken when
  // its clip ends.
  const nlohmann::json kLamp = nlohmann::json::parse(R"({
    "states": [
      {"name": "Still", "length": 1, "loop": true, "curves": [{"property": "scale", "keys": [[0, 1], [1, 1]]}]},
      {"name": "Blink", "length": 1, "curves": [{"property": "scale", "keys": [[0, 1], [1, 2]]}]},
      {"name": "Done", "length": 1, "curves": [{"property": "scale", "keys": [[0, 2], [1, 3]]}]}],
    "transitions": [{"from": "Still", "to": "Blink", "trigger": "On"}, {"from": "Blink", "to": "Done"}]
  })");
  World world;
  Animator* a = uitest::Box("Lamp", nullptr, 0, 0, 1, 1)->AddComponent<Animator>();
  ASSERT_EQ(uitest::ReadFields(*a, kLamp), "");
  a->Rebind();
  world.Step(0.5f);
  EXPECT_FALSE(a->NeedsEveryFrame()) << "a loop that holds still";
  // What counts is whether a transition out of the current state waits for this trigger, not that
  // one is set.
  a->SetTrigger("Off");
  EXPECT_FALSE(a->NeedsEveryFrame()) << "a trigger no transition takes";
  a->SetTrigger("On");
  EXPECT_TRUE(a->NeedsEveryFrame()) << "a trigger a transition takes";
  world.Step(0.5f);
  EXPECT_TRUE(a->IsInState("Blink"));
  EXPECT_TRUE(a->NeedsEveryFrame()) << "a clip under way, then its exit";
  // Longer than the 1 s clip, so Blink runs out and Done takes over, with its own clip still to
  // play.
  world.Step(1.5f);
  EXPECT_TRUE(a->IsInState("Done"));
  EXPECT_TRUE(a->NeedsEveryFrame());
  world.Step(1.5f);
  EXPECT_FALSE(a->NeedsEveryFrame()) << "a finished clip with nowhere to go";
  // Started part way through a clip that would need frames, so that the speed of 0 alone accounts
  // for the answer.
  a->Play("Blink", 0.5f);
  a->speed = 0;
  EXPECT_FALSE(a->NeedsEveryFrame()) << "a stopped controller";
}

}  // namespace
