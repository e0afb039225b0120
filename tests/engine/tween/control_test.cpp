#include <gmock/gmock.h>

#include "engine/tween/rect_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tween_fixture.h"

using namespace engine;
using ::testing::ElementsAre;
using tweentest::Ramp;
using tweentest::TweenTest;

namespace {

TEST_F(TweenTest, PauseAllStopsRunningTweensAndPlayAllResumesOnlyThose) {
  float running = 0, held = 0, inSequence = 0;
  Ramp(running, 1);
  Tween paused = Ramp(held, 1).Pause();
  Sequence built = Sequence::Create().Append(Ramp(inSequence, 1)).Pause();
  Until(0.25f);
  tween::PauseAll();
  Until(0.75f);
  EXPECT_NEAR(running, 0.25f, 1e-4);
  tween::PlayAll();
  Until(1);
  EXPECT_NEAR(running, 0.5f, 1e-4);
  EXPECT_EQ(held, 0);  // was paused before: stays paused
  EXPECT_EQ(inSequence, 0);
  EXPECT_FALSE(paused.IsPlaying());
  EXPECT_FALSE(built.IsPlaying());
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  RectTransform* ra = &a->rectTransform();
  RectTransform* rb = &b->rectTransform();
  Tween moveA = tween::MoveAnchoredX(ra, 100, 1);
  Tween scaleA = tween::Scale(ra, 2, 1);
  tween::MoveAnchoredX(rb, 100, 1).OnComplete(Note("B done"));
  float v = 0;
  Tween own = Ramp(v, 1).SetTarget(&v);
  Until(0.5f);
  EXPECT_TRUE(tween::IsTweening(ra));

  EXPECT_EQ(tween::Kill(ra), 2);
  EXPECT_FALSE(moveA.IsActive());
  EXPECT_FALSE(scaleA.IsActive());
  EXPECT_FALSE(tween::IsTweening(ra));
  const Vec2 leftAt = ra->anchoredPosition;
  EXPECT_EQ(tween::Complete(rb), 1);
  EXPECT_FLOAT_EQ(rb->anchoredPosition.x, 100);
  EXPECT_THAT(notes, ElementsAre("B done"));
  EXPECT_EQ(tween::Kill(&v, true), 1);  // completes first
  EXPECT_FLOAT_EQ(v, 1);

  Until(1.5f);
  EXPECT_EQ(ra->anchoredPosition, leftAt);
  // Dead handles: every call is a no-op.
  moveA.Restart().Complete().Kill();
  own.Play();
  EXPECT_FALSE(moveA.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
  float a = 0, b = 0, c = 0;
  // Kills itself when done although it was to be kept.
  Tween selfKill = Ramp(a, 0.1f).SetAutoKill(false);
  selfKill.OnComplete([&] { selfKill.Kill(); });
  // A sequence cut short by its own callback: the tween after it never runs.
  Sequence cut = Sequence::Create();
  cut.Append(Ramp(b, 0.1f)).AppendCallback([&] { cut.Kill(); }).Append(Ramp(c, 0.1f));
  // A sequence that replays itself from its completion.
  float d = 0;
  int plays = 0;
  Sequence again = Sequence::Create();
  again.Append(Ramp(d, 0.2f)).SetAutoKill(false).OnComplete([&] {
    if (++plays < 3) again.Restart();
  });
  Until(1);
  EXPECT_FALSE(selfKill.IsActive());
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FALSE(cut.IsActive());
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(plays, 3);
  EXPECT_TRUE(again.IsComplete());
  EXPECT_FLOAT_EQ(d, 1);
}

TEST_F(TweenTest, CallbacksMayBuildStartAndKillOtherTweens) {
  float first = 0, second = 0, made = 0, x = 0;
  Tween later;
  Tween earlier = Ramp(first, 1);
  Tween killer = Ramp(x, 0.25f).OnComplete([&] {
    earlier.Kill();                    // ticked before it this frame
    later.Kill();                      // not yet ticked this frame
    Ramp(made, 0.5f);                  // counts from this frame
    tween::KillAll();                  // and everything, itself included
    Ramp(made, 0.5f).SetDelay(0.25f);  // made after the purge: survives
  });
  later = Ramp(second, 1);
  Until(0.25f);
  EXPECT_FALSE(earlier.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_FALSE(killer.IsActive());
  Until(0.75f);
  EXPECT_NEAR(made, 0.5f, 1e-4);
  Until(1);
  EXPECT_FLOAT_EQ(made, 1);
  EXPECT_NEAR(first, 0.25f, 1e-4);
  EXPECT_EQ(world.Get<TweenManager>().liveCount(), 0);
}

TEST_F(TweenTest, DestroyingATweenedObjectKillsItsTweensWithoutCrashing) {
  GameObject* doomed = GameObject::Create("Doomed");
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);  // never active: no OnDestroy, still cleaned up
  GameObject* other = GameObject::Create("Other");
  Tween alone = tween::Scale(&doomed->rectTransform(), 2, 1);
  tween::MoveAnchoredX(&hidden->rectTransform(), 5, 1);
  Sequence seq = Sequence::Create()
                     .Append(tween::MoveAnchoredX(&doomed->rectTransform(), 50, 1))
                     .Join(tween::MoveAnchoredX(&other->rectTransform(), 50, 1))
                     .OnComplete(Note("sequence done"));
  Until(0.5f);
  GameObject::Destroy(doomed);
  GameObject::Destroy(hidden);
  world.Step(kDt);  // still tweened during the frame it is destroyed in, freed at its end
  EXPECT_FALSE(alone.IsActive());
  EXPECT_TRUE(seq.IsActive());
  Until(1.2f);
  EXPECT_THAT(notes, ElementsAre("sequence done"));
  EXPECT_FLOAT_EQ(other->rectTransform().anchoredPosition.x, 50);
  EXPECT_EQ(world.Get<TweenManager>().liveCount(), 0);
}

TEST_F(TweenTest, ACopyOfATweenedObjectIsWatchedToo) {
  GameObject* original = GameObject::Create("Cell");
  tween::Scale(&original->rectTransform(), 2, 1);
  GameObject* copy = GameObject::Instantiate(*original);
  Tween t = tween::Scale(&copy->rectTransform(), 2, 1);
  Frames(2);
  GameObject::Destroy(copy);
  Frames(2);
  EXPECT_FALSE(t.IsActive());
}

TEST(TweenWorldTest, TweensDieWithTheirWorldAndOldHandlesStayHarmless) {
  Sequence kept;
  {
    World world;
    GameObject* o = GameObject::Create("O");
    kept = Sequence::Create().Append(tween::Scale(&o->rectTransform(), 2, 1)).SetAutoKill(false);
    world.Step(0.1f);
  }
  kept.Restart().Kill();  // no world at all
  World next;
  Sequence fresh = Sequence::Create();
  EXPECT_FALSE(kept.IsActive());  // same slot in a new manager, not the same tween
  EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
