/*
 * Pins down the order of component callbacks: Awake, OnEnable, Start, Update, OnDisable and
 * OnDestroy. Probes write "name.Callback" lines to a shared journal, and a test changes
 * activation, parents or lifetime, then takes the journal and compares it. Handlers set on a probe
 * make such changes from inside a callback, where the world is in the middle of a walk or a frame.
 * Taking the journal also empties it, so each check covers what happened since the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/core/world.h"
#include "engine/core/world_impl.h"
#include "probe.h"

using namespace engine;
using coretest::CoreLink;
using coretest::CoreProbe;
using coretest::MakeProbe;
using coretest::TakeJournal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Updates through the Update it inherits from CoreProbe.
class InheritedUpdateProbe : public CoreProbe {
  // Has no Update of its own, so it shows whether an inherited one is noticed.
  ENGINE_COMPONENT(InheritedUpdateProbe)
};
ENGINE_REGISTER_COMPONENT(InheritedUpdateProbe);

class Lifecycle : public ::testing::Test {
 protected:
  // The fixture's world is destroyed after TearDown and its probes may write then, so the journal
  // has to be emptied here too.
  void SetUp() override { TakeJournal(); }
  void TearDown() override { TakeJournal(); }
  World world;
};

TEST_F(Lifecycle, ActivationRunsAwakeThenOnEnablePerComponentDepthFirst) {
  GameObject* root = GameObject::Create("Root");
  root->SetActive(false);
  GameObject* p = GameObject::Create("P", root);
  p->AddComponent<CoreProbe>()->tag = "P1";
  p->AddComponent<CoreProbe>()->tag = "P2";
  MakeProbe("A", p);
  // The inner call creates A2 first, and B becomes its child, which gives the walk a second level
  // to go down.
  MakeProbe("B", MakeProbe("A2", p)->gameObject());
  CoreProbe* off = MakeProbe("Off", p);
  off->SetEnabled(false);
  EXPECT_THAT(TakeJournal(), IsEmpty());  // nothing runs below an inactive root

  root->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("P1.Awake", "P1.OnEnable", "P2.Awake", "P2.OnEnable", "A.Awake", "A.OnEnable",
                                         "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable",
                                         "Off.Awake"));  // a disabled component still wakes

  root->SetActive(false);  // parent first, then children, depth first
  EXPECT_THAT(TakeJournal(), ElementsAre("P1.OnDisable", "P2.OnDisable", "A.OnDisable", "A2.OnDisable", "B.OnDisable"));

  p->Find("A2")->SetActive(false);  // below an inactive root: no callbacks
  // A2 was turned off by itself in the meantime, so it and its child B stay asleep when the root
  // returns.
  root->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("P1.OnEnable", "P2.OnEnable", "A.OnEnable"));
  p->Find("A2")->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("A2.OnEnable", "B.OnEnable"));
  off->SetEnabled(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("Off.OnEnable"));
}

TEST_F(Lifecycle, AddComponentOnActiveObjectWakesAtOnce) {
  CoreProbe* a = MakeProbe("A");
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable"));
  // Start comes once, just before the first Update; the second step adds an Update alone.
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "A.Update", "A.Update"));
  a->SetEnabled(false);
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable"));
}

TEST_F(Lifecycle, StartWaitsUntilTheComponentIsFirstEnabled) {
  CoreProbe* a = MakeProbe("A");
  // Turned off before any step has run, so Start is still owed and the step below must not deliver
  // it.
  a->gameObject()->SetActive(false);
  world.Step(0.1f);
  TakeJournal();
  a->gameObject()->SetActive(true);
  world.Step(0.1f);
  // Going off and on again repeats OnEnable but not Start.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnEnable", "A.Update"));
}

TEST_F(Lifecycle, HandlerActivatingAnotherObjectRunsItsCallbacksInside) {
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  MakeProbe("Other", holder);
  GameObject* root = GameObject::Create("Root");
  root->SetActive(false);
  CoreProbe* a = MakeProbe("A", root);
  MakeProbe("B", root);
  TakeJournal();
  // Activation is not queued: Other's callbacks run to the end inside A's OnEnable, before the
  // walk goes on to B.
  a->onEnable = [&](CoreProbe&) { holder->SetActive(true); };
  root->SetActive(true);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("A.Awake", "A.OnEnable", "Other.Awake", "Other.OnEnable", "B.Awake", "B.OnEnable"));
}

TEST_F(Lifecycle, ChildDeactivatingItsParentFromOnEnableStopsTheWalk) {
  GameObject* root = GameObject::Create("Root");
  root->SetActive(false);
  CoreProbe* p = MakeProbe("P", root);
  CoreProbe* a = MakeProbe("A", p->gameObject());
  MakeProbe("B", p->gameObject());
  TakeJournal();
  a->onEnable = [&](CoreProbe& self) {
    // Cleared so that the second activation below does not turn the root off again.
    self.onEnable = nullptr;
    root->SetActive(false);
  };
  root->SetActive(true);
  // B gets neither Awake nor OnDisable, because the walk stopped before reaching it.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("P.Awake", "P.OnEnable", "A.Awake", "A.OnEnable", "P.OnDisable", "A.OnDisable"));
  root->SetActive(true);  // B wakes only now, once
  EXPECT_THAT(TakeJournal(), ElementsAre("P.OnEnable", "A.OnEnable", "B.Awake", "B.OnEnable"));
}

TEST_F(Lifecycle, ComponentDeactivatingItsOwnObjectDuringUpdate) {
  CoreProbe* a = MakeProbe("A");
  a->gameObject()->AddComponent<CoreProbe>()->tag = "A2";
  world.Step(0.1f);
  TakeJournal();
  a->onUpdate = [](CoreProbe& self) { self.gameObject()->SetActive(false); };
  world.Step(0.1f);
  // A second step shows that neither component is updated any more.
  world.Step(0.1f);
  // A2 comes after A in the same frame and is skipped once its object is off.
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "A.OnDisable", "A2.OnDisable"));
}

TEST_F(Lifecycle, DisableHandlerReactivatingLeavesAConsistentState) {
  GameObject* root = GameObject::Create("Root");
  CoreProbe* a = MakeProbe("A", root);
  CoreProbe* b = MakeProbe("B", root);
  TakeJournal();
  // Turns the root back on while it is being turned off. A gets a matching OnEnable, and B, not
  // yet reached, sees no callback at all.
  a->onDisable = [&](CoreProbe& self) {
    self.onDisable = nullptr;
    root->SetActive(true);
  };
  root->SetActive(false);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "A.OnEnable"));
  EXPECT_TRUE(a->isActiveAndEnabled());
  EXPECT_TRUE(b->isActiveAndEnabled());
}

// Handlers that flip random objects from inside every callback must never leave a component with
// a doubled or skipped callback: OnEnable and OnDisable alternate, Awake comes once and first, and
// the last callback matches the component's final state.
TEST_F(Lifecycle, RandomReentrantActivationKeepsCallbacksBalanced) {
  // A fixed seed gives the same tree and the same flips in each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::vector<GameObject*> objects;
  std::vector<CoreProbe*> probes;
  GameObject* top = GameObject::Create("Top");
  for (int i = 0; i < 24; ++i) {
    // The first object goes below Top and each later one below a random earlier one, which gives a
    // tree of uneven depth.
    GameObject* parent = objects.empty() ? top : objects[rng() % objects.size()];
    CoreProbe* p = MakeProbe("O" + std::to_string(i), parent);
    objects.push_back(p->gameObject());
    probes.push_back(p);
  }
  // A flip can cause callbacks that flip again, without a natural end. After 400 flips the
  // handlers do nothing, so the recursion runs out; each round refills the budget.
  int budget = 400;
  auto flip = [&](CoreProbe&) {
    if (budget-- <= 0) return;
    GameObject* target = objects[rng() % objects.size()];
    // About one flip in four changes the component's enabled flag, the others the object's active
    // flag, since both decide whether a component is enabled.
    if (rng() % 4 == 0)
      target->GetComponent<CoreProbe>()->SetEnabled(rng() % 2);
    else
      target->SetActive(rng() % 2);
  };
  // Set after the tree is built, so building it runs no flips.
  for (CoreProbe* p : probes) p->onAwake = p->onEnable = p->onDisable = flip;
  for (int round = 0; round < 60; ++round) {
    budget = 400;
    objects[rng() % objects.size()]->SetActive(rng() % 2);
  }
  // Splits "O3.OnEnable" at the dot and files "OnEnable" under "O3". The journal was not emptied
  // after the tree was built, so each history begins with the first Awake.
  std::map<std::string, std::vector<std::string>> perProbe;
  for (const std::string& line : TakeJournal()) {
    auto dot = line.find('.');
    perProbe[line.substr(0, dot)].push_back(line.substr(dot + 1));
  }
  for (CoreProbe* p : probes) {
    const auto& events = perProbe[p->name()];
    bool enabled = false, awake = false;
    for (const std::string& e : events) {
      if (e == "Awake") {
        ASSERT_FALSE(awake) << p->name();
        awake = true;
      } else {
        ASSERT_TRUE(awake) << p->name() << " " << e << " before Awake";
        // The event must be OnEnable exactly when the probe is off. A second OnEnable in a row
        // compares true with false and fails, as does a second OnDisable.
        ASSERT_EQ(e == "OnEnable", !enabled) << p->name() << " repeated " << e;
        enabled = !enabled;
      }
    }
    EXPECT_EQ(enabled, p->isActiveAndEnabled()) << p->name();
    // Awake depends on the object being active, not on the component being enabled, so a disabled
    // probe must have woken too.
    if (p->gameObject()->activeInHierarchy()) {
      EXPECT_TRUE(awake) << p->name();
    }
  }
}

TEST_F(Lifecycle, DestroyDuringUpdateIsDeferredButHiddenAtOnce) {
  GameObject* root = GameObject::Create("Root");
  CoreProbe* a = MakeProbe("A", root);
  CoreProbe* b = MakeProbe("B", root);
  MakeProbe("C", b->gameObject());
  world.Step(0.1f);
  TakeJournal();
  a->onUpdate = [&](CoreProbe&) {
    // B and its child C vanish from lookups at once, while their callbacks wait until A's Update
    // has returned. Neither of them is updated in this frame.
    GameObject::Destroy(b->gameObject());
    EXPECT_EQ(root->Find("B"), nullptr);
    EXPECT_EQ(world.FindByPath("Root/B/C"), nullptr);
  };
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnDestroy"));
  EXPECT_EQ(root->childCount(), 1);
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
  CoreProbe* a = MakeProbe("A");
  GameObject* b = GameObject::Create("B");
  world.Step(0.1f);
  TakeJournal();
  // Both new probes wake inside the handler, but their Start and Update wait for the next frame.
  a->onUpdate = [&](CoreProbe& self) {
    self.onUpdate = nullptr;
    MakeProbe("New");
    b->AddComponent<CoreProbe>();
  };
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "New.Awake", "New.OnEnable", "B.Awake", "B.OnEnable"));
  world.Step(0.1f);
  // Starts follow the order in which the components were added, New before B. Updates follow the
  // order of the roots, where B's object is older than New's.
  EXPECT_THAT(TakeJournal(), ElementsAre("New.Start", "B.Start", "A.Update", "B.Update", "New.Update"));
}

// The frame keeps a list of the components to update; it must follow activation, disabling and
// reordering done while it runs, and stay in tree order.
TEST_F(Lifecycle, ChangesDuringAStepReachTheUpdatesInTreeOrder) {
  GameObject* root = GameObject::Create("R");
  GameObject* x = MakeProbe("X", root)->gameObject();
  // X has already woken but never started, so turning it on later gives OnEnable now and Start in
  // the next frame.
  x->SetActive(false);
  CoreProbe* y = MakeProbe("Y", root);
  CoreProbe* z = MakeProbe("Z");
  world.Step(0.1f);
  TakeJournal();
  // One Update makes three changes to the list being walked: an earlier sibling joins, a later
  // component leaves, and its object moves to the front of the roots.
  y->onUpdate = [&](CoreProbe& self) {
    self.onUpdate = nullptr;
    x->SetActive(true);
    z->SetEnabled(false);
    z->gameObject()->SetAsFirstSibling();
  };
  world.Step(0.1f);
  // Z loses its Update in this very frame, and X does not get one yet.
  EXPECT_THAT(TakeJournal(), ElementsAre("Y.Update", "X.OnEnable", "Z.OnDisable"));
  z->SetEnabled(true);
  TakeJournal();
  world.Step(0.1f);
  // Z now leads as the first root, and X comes before Y as the earlier child of R.
  EXPECT_THAT(TakeJournal(), ElementsAre("X.Start", "Z.Update", "X.Update", "Y.Update"));
}

// Only types with an Update, their own or inherited, are visited by the frame, however the
// component was made: added in code, by its type name as a scene file does, or cloned.
TEST_F(Lifecycle, EveryWayOfMakingAComponentKnowsWhetherItUpdates) {
  GameObject* added = GameObject::Create("Added");
  added->AddComponent<InheritedUpdateProbe>();
  Component* silentAdded = added->AddComponent<CoreLink>();
  GameObject* named = GameObject::Create("Named");
  named->AddComponentByName("InheritedUpdateProbe");
  Component* silentNamed = named->AddComponentByName("CoreLink");
  GameObject* cloned = GameObject::Instantiate(*added);
  // Renamed so that the clone's journal lines can be told from those of the original.
  cloned->SetName("Cloned");
  // Uses up the Starts, so the next step records updates alone.
  world.Step(0.1f);
  TakeJournal();
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("Added.Update", "Named.Update", "Cloned.Update"));
  // Looks into the world's own list, because a CoreLink listed there by mistake would leave no
  // trace in the journal.
  const auto& updaters = world.impl().updaters;
  EXPECT_EQ(updaters.size(), 3u);
  for (Component* silent : {silentAdded, silentNamed, static_cast<Component*>(cloned->GetComponent<CoreLink>())})
    EXPECT_EQ(std::count(updaters.begin(), updaters.end(), silent), 0) << silent->name();
}

TEST_F(Lifecycle, ComponentEnabledDuringStartStartsBeforeAnyUpdate) {
  CoreProbe* a = MakeProbe("A");
  // Late is made while the frame is still running its Starts, so it joins them and updates in the
  // same frame, unlike a probe made during an Update.
  a->onStart = [](CoreProbe&) { MakeProbe("Late"); };
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "Late.Awake", "Late.OnEnable",
                                         "Late.Start", "A.Update", "Late.Update"));
}

TEST_F(Lifecycle, OnDestroyOnlyForComponentsThatWoke) {
  GameObject* root = GameObject::Create("Root");
  root->SetActive(false);
  MakeProbe("Sleeper", root);
  // Sleeper never woke, so it is removed without OnDestroy or any other callback.
  GameObject::Destroy(root);
  world.Step(0.1f);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Lifecycle, ReparentingFollowsTheNewParentsActivation) {
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  CoreProbe* a = MakeProbe("A");
  TakeJournal();
  // The object's own active flag does not change; it goes off because its new parent is off, and
  // comes back once it is a root again.
  a->gameObject()->SetParent(off);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable"));
  EXPECT_EQ(world.FindByPath("Off/A"), a->gameObject());
  a->gameObject()->SetParent(nullptr);
  EXPECT_THAT(TakeJournal(), ElementsAre("A.OnEnable"));
  EXPECT_EQ(world.FindRoot("A"), a->gameObject());
}

TEST_F(Lifecycle, WorldTeardownRunsDisableAndDestroy) {
  {
    // A new world becomes the current one, so the probe is created in it. Its destructor runs the
    // remaining callbacks and makes the outer world current again.
    World inner;
    MakeProbe("Inner");
    EXPECT_EQ(&World::Current(), &inner);
  }
  EXPECT_EQ(&World::Current(), &world);
  EXPECT_THAT(TakeJournal(), ElementsAre("Inner.Awake", "Inner.OnEnable", "Inner.OnDisable", "Inner.OnDestroy"));
}

}  // namespace
