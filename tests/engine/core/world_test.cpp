/*
 * Checks the world as the owner of the frame: the order of its phases, its clock, finding and
 * ordering objects, and the notices for quitting and pausing. Most of it is observed through the
 * journal, which probes and the small systems below write to. Creating a probe already writes
 * entries, so tests empty the journal just before the action they check.
 */
#include "engine/core/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "probe.h"

using namespace engine;
using coretest::CoreProbe;
using coretest::Journal;
using coretest::MakeProbe;
using coretest::TakeJournal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each Order makes a distinct type, so the world can hold one system for each value.
template <int Order>
struct OrderedSystem : System {
  int order() const override { return Order; }
  void Tick() override { Journal().push_back("system" + std::to_string(Order)); }
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { TakeJournal(); }
  void TearDown() override { TakeJournal(); }
  World world;
};

TEST_F(WorldTest, StepRunsTheFramePhasesInOrder) {
  // Asked for out of order, so the expected sequence can come from order() and not from creation.
  world.Get<OrderedSystem<5>>();
  world.Get<OrderedSystem<-5>>();
  world.Get<OrderedSystem<0>>();
  EXPECT_EQ(&world.Get<OrderedSystem<0>>(), world.TryGet<OrderedSystem<0>>());
  CoreProbe* a = MakeProbe("A");
  CoreProbe* b = MakeProbe("B");
  a->Invoke("Ping", 0, [] { Journal().push_back("step of A"); });  // dies with its object
  b->Invoke("Ping", 0, [] { Journal().push_back("step of B"); });
  a->onUpdate = [](CoreProbe& self) { GameObject::Destroy(self.gameObject()); };
  TakeJournal();
  world.Step(0.1f);
  // Systems with a negative order run between Start and Update, order 0 between Update and the
  // timed steps, positive ones after those. A destroys itself in Update: its timed step is
  // dropped, but OnDisable and OnDestroy wait for the end of the frame.
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "B.Start", "system-5", "A.Update", "B.Update", "system0",
                                         "step of B", "system5", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(WorldTest, ClockFollowsTimeScale) {
  world.Step(0.5f);
  Time::SetTimeScale(0);
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 0.5f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  Time::SetTimeScale(2);
  world.Step(0.25f);
  // 0.5 at normal speed, nothing while stopped, then 0.25 x 2 makes 1.0. The stopped frame still
  // counts in frameCount.
  EXPECT_FLOAT_EQ(Time::time(), 1.0f);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_EQ(Time::targetFrameRate(), 30);
}

TEST_F(WorldTest, FindsRootsAndPaths) {
  GameObject* screen = GameObject::Create("Screen");
  GameObject* board = GameObject::Create("Board", GameObject::Create("Play", screen));
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  EXPECT_EQ(world.FindRoot("Screen"), screen);
  // Inactive roots are skipped unless the second argument is false.
  EXPECT_EQ(world.FindRoot("Hidden"), nullptr);
  EXPECT_EQ(world.FindRoot("Hidden", false), hidden);
  EXPECT_EQ(world.FindByPath("Screen/Play/Board"), board);
  EXPECT_EQ(world.FindByPath("Screen/Play/Nope"), nullptr);
  // Find starts below the object, so the path leaves out the object's own name.
  EXPECT_EQ(screen->Find("Play/Board"), board);
  EXPECT_EQ(screen->Find(""), nullptr);
  EXPECT_EQ(board->Path(), "Screen/Play/Board");
}

TEST_F(WorldTest, SiblingOrder) {
  GameObject* p = GameObject::Create("P");
  GameObject* a = GameObject::Create("A", p);
  GameObject* b = GameObject::Create("B", p);
  GameObject* c = GameObject::Create("C", p);
  a->SetAsLastSibling();
  EXPECT_THAT(p->children(), ElementsAre(b, c, a));
  a->SetSiblingIndex(1);
  // The index is the place after the move: a leaves the end of (b, c, a) and lands between the
  // other two.
  EXPECT_THAT(p->children(), ElementsAre(b, a, c));
  c->SetAsFirstSibling();
  EXPECT_THAT(p->children(), ElementsAre(c, b, a));
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(p->GetChild(3), nullptr);
}

TEST_F(WorldTest, RefusesACycleWhenReparenting) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a);
  LogCapture log;
  a->SetParent(b);
  // The refused call leaves the hierarchy as it was, with a still a root and b below it.
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "below its own descendant"));
}

TEST_F(WorldTest, QuitHandlersRunOnce) {
  int calls = 0;
  world.AddQuitHandler([&] { ++calls; });
  world.NotifyQuit();
  world.NotifyQuit();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(world.quitting());
}

TEST_F(WorldTest, ApplicationPauseReachesActiveEnabledComponentsOncePerChange) {
  CoreProbe* a = MakeProbe("A");
  MakeProbe("Child", a->gameObject());
  // Hidden has an inactive object and Off a disabled component; each is reason enough to get no
  // notice.
  MakeProbe("Hidden", a->gameObject())->gameObject()->SetActive(false);
  MakeProbe("Off")->SetEnabled(false);
  CoreProbe* later = MakeProbe("Later");
  CoreProbe* gone = MakeProbe("Gone");
  TakeJournal();

  // A handler that hides one object and destroys another between frames: neither is asked, and
  // the destroyed one is freed only after the walk.
  a->onPause = [&](CoreProbe&) {
    later->gameObject()->SetActive(false);
    GameObject::Destroy(gone->gameObject());
  };
  world.NotifyApplicationPause(true);
  world.NotifyApplicationPause(true);  // the same state again
  EXPECT_TRUE(world.applicationPaused());
  // Later and Gone write no Pause although both were active when the walk began, so each
  // component's state is checked when its turn comes. Gone is finished off within the call, with
  // no Step needed.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("A.Pause", "Later.OnDisable", "Child.Pause", "Gone.OnDisable", "Gone.OnDestroy"));
  EXPECT_EQ(world.FindRoot("Gone"), nullptr);

  // The hook refers to gone, which has been freed by now, so it must not run again.
  a->onPause = nullptr;
  world.NotifyApplicationPause(false);
  EXPECT_FALSE(world.applicationPaused());
  // Later is still inactive from the first notice and therefore gets no Resume.
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Resume", "Child.Resume"));
}

TEST(LogTest, CapturesNestInnermostFirst) {
  LogCapture outer;
  Log::Info("one");
  {
    LogCapture inner;
    Log::Warning("two");
    EXPECT_TRUE(inner.Contains(LogLevel::Warning, "two"));
    EXPECT_FALSE(inner.Contains(LogLevel::Error, "two"));
  }
  Log::Error("three");
  // The inner capture kept "two" to itself, leaving "one" and "three" here. The size is asserted
  // first because the next lines index into the list.
  ASSERT_EQ(outer.lines().size(), 2u);
  EXPECT_EQ(outer.lines()[0].text, "one");
  EXPECT_EQ(outer.lines()[1].level, LogLevel::Error);
  EXPECT_FALSE(outer.Contains("two"));
}

}  // namespace
