/*
 * Checks how sequences place, run, loop, replay and refuse tweens, by stepping a world in 0.05 s
 * frames and reading plain floats and a box's transform. The parameterized test takes its builds
 * from a table: each case fills a fresh sequence, and the ramps are compared with their expected
 * windows after each frame until the finished sequence is killed. The other tests build their
 * sequences by hand. Those that replay one call SetAutoKill(false) first, since a finished
 * sequence otherwise dies and its handle can no longer restart it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/tween/rect_tweens.h"
#include "tween_fixture.h"

using namespace engine;
using tweentest::Ramp;
using tweentest::TweenTest;

namespace {

// Where each ramp of a sequence should run, and when each callback should fire.
struct Window {
  // In seconds from the start of the sequence. The end must be later than the start, because the
  // check divides by their difference.
  float start, end;
};
struct TimingCase {
  const char* name;
  // The sequence is passed as const because it is a handle: the building calls change what it
  // refers to. The ramps and callbacks keep references to v and fired, so both must live as long
  // as the sequence runs.
  std::function<void(const Sequence&, float (&v)[3], std::map<std::string, float>& fired)> build;
  std::vector<Window> ramps;               // for v[0], v[1], ...
  // Every callback a build adds must be listed here, since the number fired is compared with the
  // number listed.
  std::map<std::string, float> callbacks;  // name -> time
  float duration;
};

class SequenceTimingTest : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SequenceTimingTest, RampsAndCallbacksLandOnTheirTimes) {
  const TimingCase& c = GetParam();
  float v[3] = {0, 0, 0};
  std::map<std::string, float> fired;
  Sequence seq = Sequence::Create();
  c.build(seq, v, fired);
  // Checked before any frame has run, so the length must follow from the build alone.
  EXPECT_NEAR(seq.Duration(), c.duration, 1e-5);

  // Auto-kill ends this loop. The handle is tested again after the comparisons, so the frame that
  // finishes the sequence is checked too.
  while (seq.IsActive()) {
    world.Step(kDt);
    const float t = Time::time();
    for (size_t i = 0; i < c.ramps.size(); ++i) {
      const Window w = c.ramps[i];
      // A ramp is linear from 0 to 1, so its value equals the elapsed share of its window: for {1,
      // 1.5} at t = 1.25 that is 0.25 / 0.5 = 0.5. The clamp gives 0 before the window and 1 after
      // it.
      const float want = std::clamp((t - w.start) / (w.end - w.start), 0.0f, 1.0f);
      ASSERT_NEAR(v[i], want, 1e-4) << "ramp " << i << " at " << t;
    }
    // Leaves the test if the sequence never ends, which would otherwise keep this loop going for
    // good.
    ASSERT_LT(t, c.duration + 1) << "the sequence never finished";
  }
  EXPECT_NEAR(Time::time(), c.duration, 1e-4);
  // Must come before the lookups below: fired[name] adds a missing name with time 0 and would hide
  // that the callback never ran.
  ASSERT_EQ(fired.size(), c.callbacks.size());
  for (const auto& [name, at] : c.callbacks) EXPECT_NEAR(fired[name], at, 1e-4) << name;
}

auto At(std::map<std::string, float>& fired, std::string name) {
  // The name is copied but the map is held by reference. A callback that fires twice overwrites
  // its first time.
  return [&fired, name] { fired[name] = Time::time(); };
}

INSTANTIATE_TEST_SUITE_P(
    Placements, SequenceTimingTest,
    ::testing::Values(
        TimingCase{"AppendRunsOneAfterAnother",
                   [](auto& s, auto& v, auto&) { s.Append(Ramp(v[0], 1)).Append(Ramp(v[1], 0.5f)); },
                   {{0, 1}, {1, 1.5f}},
                   {},
                   1.5f},
        TimingCase{
            "JoinRunsWithTheLastAppended",
            [](auto& s, auto& v, auto&) { s.Append(Ramp(v[0], 1)).Append(Ramp(v[1], 1)).Join(Ramp(v[2], 0.5f)); },
            {{0, 1}, {1, 2}, {1, 1.5f}},
            {},
            2},
        TimingCase{"InsertAtATimeAndJoinToIt",
                   [](auto& s, auto& v, auto&) {
                     // The inserted ramp runs from 0.5 to 1.5 and the joined one shares its start,
                     // not its end. The append then goes to the end of the whole sequence, 1.5.
                     s.Insert(0.5f, Ramp(v[0], 1)).Join(Ramp(v[1], 0.5f)).Append(Ramp(v[2], 0.5f));
                   },
                   {{0.5f, 1.5f}, {0.5f, 1}, {1.5f, 2}},
                   {},
                   2},
        TimingCase{"IntervalsBeforeAndAfter",
                   [](auto& s, auto& v, auto&) {
                     // Prepending shifts what is already there: the first ramp moves from 0..1 to
                     // 0.5..1.5. The appended gap then ends at 1.75, where the second ramp starts.
                     s.Append(Ramp(v[0], 1)).PrependInterval(0.5f).AppendInterval(0.25f).Append(Ramp(v[1], 0.5f));
                   },
                   {{0.5f, 1.5f}, {1.75f, 2.25f}},
                   {},
                   2.25f},
        TimingCase{"DelayOfAnAddedTweenShiftsIt",
                   [](auto& s, auto& v, auto&) { s.Append(Ramp(v[0], 1).SetDelay(0.25f)).Join(Ramp(v[1], 0.5f)); },
                   {{0.25f, 1.25f}, {0, 0.5f}},
                   {},
                   1.25f},
        TimingCase{"CallbacksAppendedAndInserted",
                   [](auto& s, auto& v, auto& f) {
                     // A callback at time 0 fires in the first frame, when the clock already reads
                     // 0.05. The inserted one does not move the end, so the interval still counts
                     // from 1 and the last callback lands on 1.5.
                     s.AppendCallback(At(f, "first"))
                         .Append(Ramp(v[0], 1))
                         .AppendCallback(At(f, "afterRamp"))
                         .InsertCallback(0.25f, At(f, "inserted"))
                         .AppendInterval(0.5f)
                         .AppendCallback(At(f, "last"));
                   },
                   {{0, 1}},
                   {{"first", 0.05f}, {"inserted", 0.25f}, {"afterRamp", 1}, {"last", 1.5f}},
                   1.5f},
        TimingCase{"NestedSequenceKeepsItsOwnTimeline",
                   [](auto& s, auto& v, auto&) {
                     // The inner sequence starts at 0.2 as one block, so its ramps at 0..0.5 and
                     // 0.5..1 run at 0.2..0.7 and 0.7..1.2. The join lines up with the block's
                     // start.
                     Sequence inner = Sequence::Create();
                     inner.Append(Ramp(v[0], 0.5f)).Append(Ramp(v[1], 0.5f));
                     s.AppendInterval(0.2f).Append(inner).Join(Ramp(v[2], 1));
                   },
                   {{0.2f, 0.7f}, {0.7f, 1.2f}, {0.2f, 1.2f}},
                   {},
                   1.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// Three frames are stepped to show that nothing fires again after the first run.
TEST_F(TweenTest, ZeroLengthSequenceRunsItsCallbacksOnceAndEnds) {
  Sequence seq = Sequence::Create().AppendCallback(Note("a")).AppendCallback(Note("b")).OnComplete(Note("done"));
  Frames(3);
  EXPECT_THAT(notes, ::testing::ElementsAre("a", "b", "done"));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, WholeSequenceEaseBendsItsTimeline) {
  float v = 0;
  // The ramp itself stays linear; the ease bends the sequence's position. Half way, OutQuad gives
  // 1 - 0.5 * 0.5 = 0.75, and the ramp is read there.
  Sequence::Create().Append(Ramp(v, 1)).SetEase(Ease::OutQuad);
  Until(0.5f);
  EXPECT_NEAR(v, 0.75f, 1e-4);
}

TEST_F(TweenTest, LoopingSequenceRunsItsCallbacksEveryLoop) {
  float v = 0;
  Sequence seq = Sequence::Create().Append(Ramp(v, 0.5f)).AppendCallback(Note("end")).SetLoops(3);
  // Two loops of 0.5 s are over and the third is 0.25 s in, so the callback has run at 0.5 and
  // 1.0.
  Until(1.25f);
  EXPECT_NEAR(v, 0.5f, 1e-4);  // the third loop started again from the start value
  EXPECT_EQ(notes.size(), 2u);
  Until(2);
  EXPECT_EQ(notes.size(), 3u);
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_FALSE(seq.IsActive());
}

// Records every value of a show sequence over one play.
struct Trace {
  std::vector<float> values;
  // Compares the floats exactly, so a replay that differs by a rounding error counts as different.
  bool operator==(const Trace&) const = default;
};

TEST_F(TweenTest, RestartReplaysABuiltSequenceIdentically) {
  GameObject* box = GameObject::Create("Box");
  RectTransform* rt = &box->rectTransform();
  rt->anchoredPosition = {0, -100};
  rt->localScale = {0.5f, 0.5f, 1};
  float alpha = 0;
  int ends = 0;
  // The sequence lasts 0.5 s: 0.2 for the move and scale, then 0.3 for the ramp, with the rotation
  // inside from 0.1 to 0.4. Paused, it waits for the first Restart.
  Sequence seq = Sequence::Create()
                     .Append(tween::MoveAnchoredY(rt, 100, 0.2f).SetRelative())
                     .Join(tween::Scale(rt, 1, 0.2f))
                     .Append(Ramp(alpha, 0.3f))
                     .Insert(0.1f, tween::Rotate(rt, {0, 0, 90}, 0.3f).SetEase(Ease::OutBack))
                     .OnComplete([&] { ++ends; })
                     .SetAutoKill(false)
                     .Pause();
  auto play = [&] {
    Trace trace;
    seq.Restart();
    // Twelve frames make 0.6 s, enough for the 0.5 s sequence to finish once in each play.
    for (int i = 0; i < 12; ++i) {
      world.Step(kDt);
      trace.values.insert(trace.values.end(),
                          {rt->anchoredPosition.y, rt->localScale.x, alpha, rt->localEulerAngles.z});
    }
    return trace;
  };
  const Trace first = play();
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(rt->localEulerAngles.z, 90);

  // Values left anywhere by other code, and a restart from the middle of a play.
  rt->anchoredPosition.y = 40;
  alpha = 0.5f;
  // Three frames reach 0.15 s, so this play is cut off before its completion callback. That leaves
  // one end from the first play and three from the replays.
  seq.Restart();
  Frames(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(play(), first) << "replay " << i;
  EXPECT_EQ(ends, 4);
}

// A dialog's box: shown 100 units above its laid-out place, and back on hiding, however often.
TEST_F(TweenTest, RelativeMovesTakeTheirStartWhenTheSequenceFirstPlays) {
  GameObject* box = GameObject::Create("Box");
  RectTransform* rt = &box->rectTransform();
  rt->anchoredPosition = {0, 10};
  Sequence show =
      Sequence::Create().Append(tween::MoveAnchoredY(rt, 100, 0.2f).SetRelative()).SetAutoKill(false).Pause();
  Sequence hide =
      Sequence::Create().Append(tween::MoveAnchoredY(rt, -100, 0.2f).SetRelative()).SetAutoKill(false).Pause();

  rt->anchoredPosition.y = 0;  // laid out after the sequences were built
  for (int round = 0; round < 3; ++round) {
    // From the second round on, the restart must go back to the start of 0 taken in the first
    // play. Reading the start anew would begin at 70 and end at 170.
    show.Restart();
    Frames(5);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 100) << "round " << round;
    hide.Restart();
    Frames(5);
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 0) << "round " << round;
    rt->anchoredPosition.y = 70;  // moved by something else while hidden
  }
}

TEST_F(TweenTest, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
  float alpha = 1;
  auto fade = [&](float to, float d) {
    return tween::To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, to, d).SetEase(Ease::Linear);
  };
  Sequence seq = Sequence::Create().Append(fade(0.2f, 0.4f)).Append(fade(1, 0.4f)).SetAutoKill(false);
  for (int round = 0; round < 2; ++round) {
    // The second fade is half done: 0.2 + 0.8 * 0.5 = 0.6. Had it taken its start when built, it
    // would run from 1 to 1.
    Until(0.6f + round * 1.0f);
    EXPECT_NEAR(alpha, 0.6f, 1e-4);
    Until(0.8f + round * 1.0f);
    EXPECT_FLOAT_EQ(alpha, 1);
    // Idles until the full second, so that each round begins on a multiple of 1 s.
    Until(1.0f + round * 1.0f);
    seq.Restart();
    EXPECT_FLOAT_EQ(alpha, 1);  // rewound to the first tween's start, not the second's
  }
}

TEST_F(TweenTest, BuildingASequenceThatAlreadyPlaysIsRefused) {
  float a = 0, b = 0;
  Sequence seq = Sequence::Create().Append(Ramp(a, 1));
  Frames(1);
  LogCapture log;
  Tween late = Ramp(b, 0.1f);
  seq.Append(late);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sequence"));
  EXPECT_FALSE(late.IsActive());  // dropped, not left playing on its own
  // Longer than the 0.1 s the refused tween would have needed to reach 1.
  Frames(5);
  EXPECT_EQ(b, 0);
}

}  // namespace
