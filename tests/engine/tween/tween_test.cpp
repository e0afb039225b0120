/*
 * Checks single tweens: the ease curves as plain functions, then start values, delays, loops,
 * rotation, punches and time modes in a stepped world. A tween reads its start through a getter
 * when it begins, writes through a setter each frame, and is killed once finished. Most checks
 * therefore step to a chosen time and compare the tweened variable with a value worked out by
 * hand. Intermediate values are compared with a tolerance, while end values are mostly expected
 * exactly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/tween/rect_tweens.h"
#include "tween_fixture.h"

using namespace engine;
using tweentest::Ramp;
using tweentest::TweenTest;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so the curves must stay contiguous, and one added after InOutBack is
  // not covered until the bound is moved.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
  }
}

TEST(EaseTest, MidpointsOfTheNamedCurves) {
  struct Case {
    Ease ease;
    float t, want;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
  };
  // The wanted values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // at 0.75 it is 1 - 2 * 0.25 * 0.25 = 0.875.
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 1e-5) << static_cast<int>(c.ease) << " " << c.t;
  float peak = 0;
  // The highest point lies between the ends, so the curve is sampled in steps of 0.01 instead of
  // at one time.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.05f);  // overshoots before settling
}

TEST_F(TweenTest, OneDefaultEaseForEveryNewTween) {
  EXPECT_EQ(tween::DefaultEase(), Ease::OutQuad);
  float a = 0, b = 0;
  tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 1);
  // A tween takes the default when it is made: the first keeps OutQuad and reads 0.75 at half
  // time, the second is linear and reads 0.5.
  tween::SetDefaultEase(Ease::Linear);
  tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 1);
  Until(0.5f);
  EXPECT_NEAR(a, 0.75f, 1e-4);
  EXPECT_NEAR(b, 0.5f, 1e-4);
}

TEST_F(TweenTest, DelayThenStartValueReadWhenTheTweenStarts) {
  float v = 0;
  Ramp(v, 0.5f).SetDelay(0.5f);
  Until(0.25f);
  v = 0.5f;  // changed during the delay: the tween starts from here
  Until(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  // Half way from 0.5 to 1 gives 0.75. A start taken at creation would give 0.5 here.
  Until(0.75f);
  EXPECT_NEAR(v, 0.75f, 1e-4);
  Until(1);
  EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
  GameObject* o = GameObject::Create("O");
  RectTransform* rt = &o->rectTransform();
  rt->anchoredPosition = {10, 20};
  // Relative adds the amount to the start, 10 + 5 = 15. With From, the sum 20 + 20 = 40 becomes
  // the start and the current value the end.
  tween::MoveAnchoredX(rt, 5, 0.5f).SetRelative();
  tween::MoveAnchoredY(rt, 20, 0.5f).SetRelative().From();  // from 40 back to 20
  rt->localScale = {1, 1, 1};
  tween::Scale(rt, 0, 0.5f).From();  // grows from nothing
  world.Step(0);                     // the frame the tweens were made in shows their start
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 10);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 40);
  EXPECT_FLOAT_EQ(rt->localScale.x, 0);
  Until(0.5f);
  EXPECT_EQ(rt->anchoredPosition, Vec2(15, 20));
  EXPECT_EQ(rt->localScale, Vec3(1, 1, 1));
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  float restart = 0, yoyo = 0;
  Ramp(restart, 1).SetLoops(2);
  Ramp(yoyo, 1).SetLoops(3, LoopType::Yoyo);
  // Both are half way through their second loop. The restarting one is on its way up again, the
  // yoyo one on its way down, so they meet at 0.5.
  Until(1.5f);
  EXPECT_NEAR(restart, 0.5f, 1e-4);
  EXPECT_NEAR(yoyo, 0.5f, 1e-4);
  Until(2);
  EXPECT_FLOAT_EQ(restart, 1);
  EXPECT_NEAR(yoyo, 0, 1e-4);
  // With an odd number of yoyo loops the last one runs forwards and ends on the target; an even
  // number would end on the start.
  Until(3);
  EXPECT_FLOAT_EQ(yoyo, 1);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
  float v = 0;
  Tween t = Ramp(v, 0.5f).SetLoops(-1).OnComplete(Note("done"));
  // Twenty loops of 0.5 s take 10 s, and 0.2 s of the next is 0.4 of the way. The tolerance is
  // wider because the clock has summed over two hundred steps.
  Until(10.2f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_NEAR(v, 0.4f, 1e-3);
  // Completing an endless tween puts it on its end value, runs OnComplete at once and kills it,
  // all without another frame.
  t.Complete();
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_THAT(notes, ::testing::ElementsAre("done"));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RotateTakesTheShortWayAndEndsOnTheAnglesAsked) {
  GameObject* o = GameObject::Create("O");
  RectTransform* rt = &o->rectTransform();
  rt->localEulerAngles = {0, 0, 350};
  // From 350 to 10 the short way is +20, so the angle runs up to 370 and passes 360 half way. The
  // last frame writes the 10 asked for, not 370.
  tween::Rotate(rt, {180, 0, 10}, 1).SetEase(Ease::Linear);
  Until(0.5f);
  EXPECT_NEAR(rt->localEulerAngles.x, 90, 1e-3);
  EXPECT_NEAR(rt->localEulerAngles.z, 360, 1e-3);  // through 0, not back through 180
  Until(1);
  EXPECT_EQ(rt->localEulerAngles, Vec3(180, 0, 10));
}

TEST_F(TweenTest, ValueTweensOfVectorsAndColours) {
  Vec3 v{0, 0, 0};
  Color c{1, 0, 0, 0};
  tween::To<Vec3>([&] { return v; }, [&](Vec3 x) { v = x; }, {2, 4, 6}, 1).SetEase(Ease::Linear);
  tween::To<Color>([&] { return c; }, [&](Color x) { c = x; }, {0, 1, 0, 1}, 1).SetEase(Ease::Linear);
  Until(0.5f);
  EXPECT_NEAR(v.y, 2, 1e-4);
  EXPECT_NEAR(c.r, 0.5f, 1e-4);
  EXPECT_NEAR(c.a, 0.5f, 1e-4);
  Until(1);
  EXPECT_EQ(v, Vec3(2, 4, 6));
  EXPECT_EQ(c, Color(0, 1, 0, 1));
}

// Durations that frames do not divide, with the eases that overshoot too.
TEST_F(TweenTest, PunchesSwingAwayAndEndExactlyOnTheStart) {
  struct Case {
    float duration;
    int vibrato;
    float elasticity;
    Ease ease;
  } cases[] = {{0.2f, 6, 0, Ease::OutQuad},
               {0.33f, 3, 1, Ease::OutQuad},
               {0.4f, 10, 0.5f, Ease::Linear},
               {0.27f, 1, 1, Ease::OutBack}};
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("O");
    RectTransform* rt = &o->rectTransform();
    const Vec3 scale{1, 1, 0};
    const Vec2 pos{3.3f, -7.1f};
    const Vec3 angles{0, 0, 12.5f};
    rt->localScale = scale;
    rt->anchoredPosition = pos;
    rt->localEulerAngles = angles;
    tween::PunchScale(rt, {0.3f, 0.3f, 0.3f}, c.duration, c.vibrato, c.elasticity).SetEase(c.ease);
    tween::PunchPosition(rt, {0, 10}, c.duration, c.vibrato, c.elasticity).SetEase(c.ease);
    Tween spin = tween::PunchRotation(rt, {0, 0, 30}, c.duration, c.vibrato, c.elasticity).SetEase(c.ease);
    float high = 0, low = 0;
    // The three punches share start, duration and ease, so watching the last one is enough to know
    // when all are over.
    while (spin.IsActive()) {
      world.Step(kDt);
      high = std::max(high, rt->localScale.x - scale.x);
      // Starts at 0 and can only fall, so a single frame below the start scale fails the check for
      // zero elasticity.
      low = std::min(low, rt->localScale.x - scale.x);
    }
    EXPECT_GT(high, 0.1f) << c.duration;
    if (c.elasticity == 0) {
      EXPECT_GE(low, 0) << "went below the start without elasticity";
    }
    // Exact on purpose: a punch must leave no drift behind, even when its last frame oversteps the
    // end, as 0.33 s does in 0.05 s frames.
    EXPECT_EQ(rt->localScale, scale) << c.duration;
    EXPECT_EQ(rt->anchoredPosition, pos) << c.duration;
    EXPECT_EQ(rt->localEulerAngles, angles) << c.duration;
  }
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
  float scaled = 0, unscaled = 0;
  Ramp(scaled, 1).SetDelay(0.1f);
  Ramp(unscaled, 1).SetDelay(0.1f).SetUpdate(TimeMode::Unscaled);
  Until(0.35f);
  Time::SetTimeScale(0);
  // Until reads the unscaled clock, so it still returns while the time scale is 0. The scaled
  // tween stays at 0.35 - 0.1 = 0.25, the other goes on to 0.75.
  Until(0.85f);
  EXPECT_NEAR(scaled, 0.25f, 1e-4);
  EXPECT_NEAR(unscaled, 0.75f, 1e-4);
  Time::SetTimeScale(1);
  Until(1.1f);
  EXPECT_NEAR(scaled, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

// Starts a 0.1 s tween from inside its Update, on the frame given.
class Starter : public Component {
  ENGINE_COMPONENT(Starter)
 public:
  void DescribeFields(FieldList&) override {}
  void Update() override {
    // Counts every Update but makes one tween, on the second.
    if (++frame == 2) Ramp(value, 0.1f);
  }
  int frame = 0;
  float value = 0;
};

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsFromThatFrame) {
  Starter* s = GameObject::Create("S")->AddComponent<Starter>();
  world.Step(0.1f);
  // The step is as long as the tween. If the tween were charged for the frame it was made in, it
  // would already read 1.
  world.Step(0.1f);  // made here, after this frame's time had passed
  EXPECT_EQ(s->value, 0);
  world.Step(0.05f);
  EXPECT_NEAR(s->value, 0.5f, 1e-4);
  world.Step(0.05f);
  EXPECT_FLOAT_EQ(s->value, 1);
}

}  // namespace
