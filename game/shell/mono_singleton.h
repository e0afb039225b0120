#pragma once
// Single-instance base for scene components:
//
//   class ScreenMgr : public MonoSingleton<ScreenMgr> {
//     ENGINE_COMPONENT(ScreenMgr)
//     ...
//   };
//
// The first such component to wake up becomes the instance and is kept across scene changes;
// Instance() finds or makes one when none has woken up yet.
#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (appIsClosing_) {
      engine::Log::Error(std::string("[Singleton<") + T::kTypeName + ">] : already destroyed on application quit");
      return nullptr;
    }
    std::lock_guard lock(mutex_);
    if (!instance_ && engine::World::HasCurrent()) instance_ = FindOrCreate();
    return static_cast<T*>(instance_);
  }

  static bool AppIsClosing() { return appIsClosing_; }

  ~MonoSingleton() override {
    std::lock_guard lock(mutex_);
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  void Awake() override { SetUpInstance(); }

  // Records this component as the instance unless another one already is; true when it became
  // the instance.
  bool SetUpInstance() {
    std::lock_guard lock(mutex_);
    if (instance_ && instance_ != this) {
      engine::Log::Warning(std::string("[SingletonComponent] Instance already set for type ") + T::kTypeName);
      return false;
    }
    instance_ = this;
    appIsClosing_ = false;  // a new run of the game
    engine::GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    engine::World& world = *root->world();
    world.DontDestroyOnLoad(root);
    world.AddQuitHandler([] { appIsClosing_ = true; });
    return true;
  }

  // The recorded instance, without finding or creating one.
  static T* RecordedInstance() {
    std::lock_guard lock(mutex_);
    return static_cast<T*>(instance_);
  }

 private:
  static MonoSingleton* FindOrCreate() {
    engine::World& world = engine::World::Current();
    for (engine::GameObject* root : world.roots())
      if (T* found = root->GetComponentInChildren<T>()) return found;
    engine::GameObject* holder = world.FindRoot(T::kTypeName);
    if (!holder) holder = engine::GameObject::Create(T::kTypeName);
    return holder->AddComponent<T>();
  }

  static inline std::recursive_mutex mutex_;
  static inline MonoSingleton* instance_ = nullptr;
  static inline bool appIsClosing_ = false;
};
