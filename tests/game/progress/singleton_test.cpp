/*
 * Exercises the two singleton bases: a plain class shared between threads, and a component that
 * lives on a game object in the current world. The plain half checks that there is one address for
 * every caller, and that a public constructor is refused by a compile-time concept and by an
 * exception. The component half needs a World before the first Door::Instance(), which looks for a
 * Door in the scene, creates one if there is none, and returns null after the quit notice.
 */
#include "game/shell/singleton.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/progress/gpgs_mgr.h"
#include "game/shell/mono_singleton.h"

namespace {

// Instance() can use the private default constructor through the friend declaration, while the
// public one makes the type fail the concept.
class Registry : public Singleton<Registry> {
  friend class Singleton<Registry>;
  Registry() = default;

 public:
  explicit Registry(int) {}  // a public constructor the compiler cannot rule out
  int uses = 0;
};

struct Open : Singleton<Open> {
  Open() = default;
};

class Door : public MonoSingleton<Door> {
  ENGINE_COMPONENT(Door)

 public:
  void DescribeFields(engine::FieldList&) override {}
};

TEST(Singleton, OneInstanceForEveryCaller) {
  // Each thread writes its own slot and both are joined before the read, so the test adds no race
  // of its own.
  Registry* seen[2] = {};
  std::thread a([&] { seen[0] = &Registry::Instance(); });
  std::thread b([&] { seen[1] = &Registry::Instance(); });
  a.join();
  b.join();
  EXPECT_EQ(seen[0], seen[1]);
  Registry::CreateInstance();
  EXPECT_EQ(&Registry::Instance(), seen[0]);
}

TEST(Singleton, PublicConstructorsAreRefused) {
  static_assert(SingletonWithoutPublicCtor<GPGSMgr>);
  static_assert(SingletonWithoutPublicCtor<Registry>);
  static_assert(!SingletonWithoutPublicCtor<Open>);  // Open::Instance() would not compile
  try {
    // The constructor's body is empty, so the exception has to come from the Singleton base while
    // it is being built.
    Registry outside(1);
    FAIL() << "a Registry was built outside its singleton";
  } catch (const InvalidOperationError& error) {
    EXPECT_STREQ(error.what(),
                 "Registry has at least one accesible ctor making it impossible to enforce singleton behaviour");
  }
}

TEST(MonoSingleton, FindsOrCreatesTheInstanceAndRefusesANewcomer) {
  engine::LogCapture log;
  engine::World world;
  Door* made = Door::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Door");
  EXPECT_EQ(Door::Instance(), made);

  engine::GameObject* other = engine::GameObject::Create("Other");
  Door* newcomer = other->AddComponent<Door>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SingletonComponent] Instance already set for type Door"));
  world.Step(0.1f);
  EXPECT_EQ(other->GetComponent<Door>(), newcomer);  // stays alive, but is not the instance
  EXPECT_EQ(Door::Instance(), made);

  world.NotifyQuit();
  EXPECT_TRUE(Door::AppIsClosing());
  // Cleared so that the error found below can only come from the call made after the quit notice.
  log.Clear();
  EXPECT_EQ(Door::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Singleton<Door>] : already destroyed on application quit"));
}

TEST(MonoSingleton, UsesAComponentAlreadyInTheScene) {
  engine::LogCapture log;
  engine::World world;
  engine::GameObject* holder = engine::GameObject::Create("Screen");
  // The component sits on a child called Gate, so finding it proves the search goes by component
  // type and not by object name.
  Door* placed = engine::GameObject::Create("Gate", holder)->AddComponent<Door>();
  EXPECT_EQ(Door::Instance(), placed);
  EXPECT_FALSE(Door::AppIsClosing());
  EXPECT_EQ(world.FindRoot("Door"), nullptr);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Door);
