// The title's and the map's figures on a test clock with seeded randomness: first pauses,
// silence while hidden, the rhythm of their triggers, and the stars' twinkles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "game/ambient/creature_animation.h"
#include "game/ambient/night_star.h"

namespace {

using engine::Animator;
using engine::GameObject;

constexpr float kFrame = 1.0f / 30;

// A frame with the player at the screen, so the decorations never rest.
void StepWatched(engine::World& world, float dt) {
  // The input has to be noted before the step, so that the step already counts the player as
  // present.
  world.NoteInput();
  world.Step(dt);
}

// Which trigger of the animator is set, "" for none; clears it, as a transition would.
std::string TakeTrigger(Animator* animator) {
  // Takes one trigger per call. If several were set, the first in this order is returned and the
  // others stay set for the next call.
  for (const char* t : {"1", "2", "3", "Fly"}) {
    if (animator->IsTriggerSet(t)) {
      animator->ResetTrigger(t);
      return t;
    }
  }
  return "";
}

// Pauses are in seconds. firstPause runs from the moment the figure is shown, and the minimum and
// maximum bound the later ones.
struct Figure {
  const char* type;
  float firstPause;
  float minPause, maxPause;
  std::vector<std::string> triggers;  // those it may set
};

class Figures : public ::testing::TestWithParam<Figure> {
 protected:
  // The figure is made inactive, so its first pause starts when a test shows it and not during
  // set-up. ManAni gets its animator on a child object, the other figures on their own.
  void SetUp() override {
    engine::Random::Seed(7);
    figure = GameObject::Create("Figure");
    figure->SetActive(false);
    GameObject* body = GameObject::Create("Body", figure);
    animator = (GetParam().type == std::string("ManAni") ? body : figure)->AddComponent<Animator>();
    figure->AddComponentByName(GetParam().type);
  }
  // Steps until a trigger is set or `seconds` have passed; the trigger and when it came.
  std::pair<std::string, float> NextTrigger(float seconds) {
    // Time is read after each step, so a trigger's time can come out up to about one frame late.
    // The callers' tolerances allow for that.
    float start = engine::Time::time();
    while (engine::Time::time() - start < seconds) {
      StepWatched(world, kFrame);
      if (std::string t = TakeTrigger(animator); !t.empty()) return {t, engine::Time::time() - start};
    }
    return {"", seconds};
  }
  engine::World world;
  GameObject* figure = nullptr;
  Animator* animator = nullptr;
};

TEST_P(Figures, HidingSilencesThemAndShowingRestartsTheFirstPause) {
  const Figure& f = GetParam();
  figure->SetActive(true);
  // Stops 0.1 s short of the first pause, so hiding the figure interrupts a pause that is nearly
  // over.
  EXPECT_EQ(NextTrigger(f.firstPause - 0.1f).first, "");
  figure->SetActive(false);
  EXPECT_EQ(NextTrigger(10).first, "") << "nothing fires while hidden";

  figure->SetActive(true);
  auto [first, at] = NextTrigger(f.firstPause + 0.5f);
  ASSERT_NE(first, "");
  // The allowed error is 1.5 frames, or 0.05 s. Had the old pause gone on, the trigger would have
  // come after about 0.1 s.
  EXPECT_NEAR(at, f.firstPause, kFrame * 1.5f) << "the first pause starts over";
}

TEST_P(Figures, TriggersFollowAtRandomPausesWithinTheirRange) {
  const Figure& f = GetParam();
  figure->SetActive(true);
  // Uses up the first trigger, so that each later call starts right at a trigger and its time is
  // the pause between two.
  NextTrigger(f.firstPause + 0.5f);
  std::vector<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    auto [t, after] = NextTrigger(f.maxPause + 1);
    ASSERT_NE(t, "");
    // One frame of slack on both sides covers the steps: a range of 1 to 2 s accepts about 0.97 to
    // 2.03 s.
    EXPECT_GE(after, f.minPause - kFrame);
    EXPECT_LE(after, f.maxPause + kFrame);
    EXPECT_NE(std::find(f.triggers.begin(), f.triggers.end(), t), f.triggers.end()) << t;
    seen.push_back(t);
  }
  // Within 40 draws each listed trigger has to turn up at least once; the seed set in SetUp keeps
  // this repeatable.
  for (const std::string& t : f.triggers) EXPECT_NE(std::find(seen.begin(), seen.end(), t), seen.end()) << t;
  if (std::string(f.type) == "ManAni") {
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << "the two moods take turns";
  }
}

TEST_P(Figures, LeftAloneTheyRestAndTheNextInputBringsThemBackInTheirOwnTime) {
  const Figure& f = GetParam();
  figure->SetActive(true);
  float lastTrigger = 0;
  // Runs 20 s past the resting limit, far longer than any pause, so a figure that failed to rest
  // would be caught.
  while (engine::Time::unscaledTime() < engine::World::kRestAfterSeconds + 20) {
    world.Step(kFrame);  // nobody touches the game
    // Keeps the time of the latest trigger, which must fall within the limit plus one frame.
    if (!TakeTrigger(animator).empty()) lastTrigger = engine::Time::unscaledTime();
  }
  EXPECT_GT(lastTrigger, 0);
  EXPECT_LE(lastTrigger, engine::World::kRestAfterSeconds + kFrame) << "no new pose once the game rests";
  EXPECT_EQ(world.NextFrameIn(), engine::kNoFrameNeeded) << "a resting figure needs no frames";

  world.NoteInput();
  // The wait may take a full longest pause, but a trigger in the very first frame would mean that
  // the time spent resting had been counted.
  auto [t, after] = NextTrigger(f.maxPause + 1);
  EXPECT_NE(t, "");
  EXPECT_GT(after, kFrame) << "the pause that was left goes on, not all at once";
}

// Runs each Figures test once per row and names it after the type, which works because test names
// may hold letters and digits.
INSTANTIATE_TEST_SUITE_P(Ambient, Figures,
                         ::testing::Values(Figure{"MirelNightAni", 1, 1, 2, {"1", "2", "3"}},
                                           Figure{"ManAni", 3, 3, 4, {"1", "2"}}, Figure{"Owl", 2, 2, 3, {"Fly"}}),
                         [](const auto& info) { return std::string(info.param.type); });

class Star : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(11);
    GameObject* sky = GameObject::Create("Sky");
    sky->rectTransform().sizeDelta = {400, 400};
    object = GameObject::Create("Star", sky);
    object->rectTransform().anchoredPosition = {40, 60};
    object->rectTransform().sizeDelta = {20, 20};
    star = object->AddComponent<NightStar>();
  }
  engine::Vec2 Position() const { return object->rectTransform().localPosition(); }
  float Scale() const { return object->rectTransform().localScale.x; }
  engine::World world;
  GameObject* object = nullptr;
  NightStar* star = nullptr;
};

TEST_F(Star, EachTwinkleShrinksAwayBeforeTheNextOneStartsNearItsRestingPlace) {
  // The first step records the resting place in v2Ori while the star is still at scale 0.
  StepWatched(world, kFrame);
  EXPECT_EQ(star->v2Ori, (engine::Vec2{40, 60}));
  EXPECT_EQ(Scale(), 0);
  int twinkles = 0;
  float last = 0;
  // 3600 frames, or 120 s of play.
  for (int frame = 0; frame < 30 * 120; ++frame) {
    engine::Vec2 before = Position();
    float scaleBefore = Scale();
    StepWatched(world, kFrame);
    // A jump in position marks a new twinkle. The first one is also recognised by its growth from
    // 0, since its move may have come before the loop began watching.
    if (!(Position() == before) || (scaleBefore == 0 && Scale() > 0 && twinkles == 0)) {
      ++twinkles;
      // The star may move only while its scale is 0, otherwise it would be seen to jump.
      EXPECT_EQ(scaleBefore, 0) << "twinkle " << twinkles << " began before the last one had shrunk away";
      engine::Vec2 off = Position() - star->v2Ori;
      // The offset is taken from the resting place, not from the previous spot, so the star cannot
      // drift away over many twinkles.
      EXPECT_GE(off.x, 5);
      EXPECT_LE(off.x, 10);
      EXPECT_GE(off.y, 5);
      EXPECT_LE(off.y, 10);
    }
    // Holds the largest scale seen over the whole run, to show that the star really grows.
    last = std::max(last, Scale());
    EXPECT_LE(Scale(), 1.2f + 1e-4f);
  }
  EXPECT_GT(twinkles, 20);
  EXPECT_GT(last, 0.5f);
}

TEST_F(Star, HiddenMidTwinkleItStopsWhereItIsAndStartsAgainFromNothing) {
  float grown = 0;
  // The 10 s limit ends the loop if the star never grows, and the ASSERT below then fails.
  while (grown == 0 && engine::Time::time() < 10) {
    StepWatched(world, kFrame);
    grown = Scale();
  }
  // One step three frames long takes the star further into its twinkle while it is still visible.
  StepWatched(world, kFrame * 3);
  ASSERT_GT(Scale(), 0);
  object->SetActive(false);
  float held = Scale();
  // 150 frames are 5 s, during which the hidden star must keep its scale.
  for (int i = 0; i < 150; ++i) StepWatched(world, kFrame);
  EXPECT_EQ(Scale(), held);
  object->SetActive(true);
  // Checked before any step: showing the star sets the scale to 0 at once.
  EXPECT_EQ(Scale(), 0);
  // Five frames are about 0.17 s, just inside that wait.
  for (int i = 0; i < 5; ++i) StepWatched(world, kFrame);  // the next twinkle waits at least 0.2 s
  EXPECT_EQ(Scale(), 0);
}

}  // namespace
