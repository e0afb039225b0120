#pragma once
// The world runs the frame: it owns the loaded scenes' root objects, the objects kept across
// scene changes, the clock, and the per-frame systems (pointer input, tweens, ...).
// Exactly one world is current at a time; tests make their own.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Component;
class SceneManager;

// "No frame is needed until the player does something."
inline constexpr double kNoFrameNeeded = std::numeric_limits<double>::infinity();

// A per-frame service of the world. Tick runs once per frame in ascending order().
class System {
 public:
  virtual ~System() = default;
  virtual int order() const { return 0; }  // input < 0, components' Update = 0, tweens > 0
  virtual void Tick() {}
  // Called for every object of a destroyed subtree right before it is freed, so a system that
  // holds objects can let go of them without checking every frame.
  virtual void OnObjectFreed(const GameObject* /*object*/) {}
  // Real seconds until this system next has work without new input: 0 for the next frame.
  virtual double NextFrameIn() const { return kNoFrameNeeded; }
  // The clock moved on by realSeconds in which no frame ran (see World::Skip).
  virtual void OnSkipped(double /*realSeconds*/) {}
};

class World {
 public:
  World();   // becomes the current world
  ~World();  // destroys every object; the previous world becomes current again
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // One frame: pending Starts, systems with order < 0, every active component's Update,
  // timed steps due, systems with order > 0, then end-of-frame destruction.
  // dt is real seconds; scaled time advances by dt * timeScale.
  void Step(float dt);

  // A still world needs no frames: the loop may sleep until input or NextFrameIn, then Skip the
  // time it slept. NextFrameIn is 0 while anything moves or waits for the next frame (a start, a
  // load, a playing tween, an Update that needs every frame, a held button), else the real
  // seconds until the next timed step or system's work, else kNoFrameNeeded.
  double NextFrameIn() const;
  // The clock moves on by realSeconds (scaled by the time scale) without running anything.
  void Skip(double realSeconds);

  // Decorative motion rests once the player has left the game alone for kRestAfterSeconds:
  // ambient steps wait and ambient animations stop at the end of their cycle, so a still screen
  // costs nothing. Input ends the rest; decorative timers stand still while it lasts.
  static constexpr double kRestAfterSeconds = 30;
  void NoteInput();
  bool resting() const;

  // Roots of the loaded scene(s) and of the objects kept across scene changes, in order.
  std::vector<GameObject*> roots() const;
  // Changes whenever an object is made, moved, reordered, freed, shown or hidden, or gets a
  // component: while it stays, a walk may take the tree's shape as it last saw it. No two
  // shapes of any worlds share a number.
  uint64_t shapeGeneration() const;
  GameObject* FindRoot(std::string_view name, bool activeOnly = true) const;
  // Finds by "Root/Child/..." path from a root.
  GameObject* FindByPath(std::string_view path) const;
  void DontDestroyOnLoad(GameObject* root);

  SceneManager& scenes();

  // The system of type T, created on first use.
  template <class T>
  T& Get();
  template <class T>
  T* TryGet() const;

  // The runtime reports the app going to the background (paused) and coming back: every active
  // and enabled component gets OnApplicationPause, roots in order, each tree depth first.
  // Repeated reports of the same state are dropped.
  void NotifyApplicationPause(bool paused);
  bool applicationPaused() const { return paused_; }

  // Called when the application is quitting (before objects are destroyed).
  void AddQuitHandler(std::function<void()> handler);
  void NotifyQuit();
  bool quitting() const { return quitting_; }

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  void AddSystem(std::type_index type, std::unique_ptr<System> system);
  System* FindSystem(std::type_index type) const;

  std::unique_ptr<Impl> impl_;
  bool quitting_ = false;
  bool paused_ = false;
};

template <class T>
T& World::Get() {
  if (System* s = FindSystem(typeid(T))) return *static_cast<T*>(s);
  auto owned = std::make_unique<T>();
  T* raw = owned.get();
  AddSystem(typeid(T), std::move(owned));
  return *raw;
}

template <class T>
T* World::TryGet() const {
  return static_cast<T*>(FindSystem(typeid(T)));
}

}  // namespace engine
