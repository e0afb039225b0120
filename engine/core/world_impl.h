#pragma once
// Internal to engine/core: the state behind World and the lifecycle rules every object follows.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager_impl.h"
#include "engine/core/timed_steps.h"
#include "engine/core/world.h"

namespace engine {

struct Clock {
  double time = 0;
  double unscaledTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  int targetFrameRate = 30;
};

struct World::Impl {
  explicit Impl(World* owner);
  ~Impl();

  World* self;
  Clock clock;
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<GameObject*> rootView;
  std::unordered_set<const GameObject*> kept;                                // roots that survive scene loads
  std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems;  // by order()
  // Components that have an Update of their own and are active and enabled, kept in tree order
  // (sorted again before the frame's updates when the tree or the list changed).
  std::vector<Component*> updaters;
  bool updatersInOrder = true;
  uint64_t shapeGeneration = NextShapeGeneration();
  std::vector<Component*> startQueue;
  std::unordered_set<const Component*> startQueued;
  std::vector<GameObject*> destroyQueue;
  TimedSteps steps;
  double lastInput = 0;  // unscaled time of the player's last input
  std::vector<std::function<void()>> quitHandlers;
  bool tearingDown = false;
  bool inFrame = false;  // inside Step
  std::unique_ptr<SceneManager::Impl> sceneState;
  SceneManager sceneManager;

  // Brings a component's callbacks in line with its object's current state: Awake the first time
  // the object is active, then OnEnable / OnDisable as its active-and-enabled state changed.
  // Flags flip before the handler runs, so a handler that changes activation again (of any object,
  // its own included) never causes a skipped or doubled callback.
  void Reconcile(Component* c);
  // Depth first, parent before children, each object's components in order.
  void ReconcileTree(GameObject* object);

  void AddUpdater(Component* c);
  void RemoveUpdater(const Component* c);
  void TreeChanged() {  // objects added, moved, reordered or freed
    updatersInOrder = false;
    ShapeChanged();
  }
  // That, or an object shown, hidden or given a component. The numbers are never reused, by this
  // world or another one, so a walk that kept a world's shape can't take another's for it.
  void ShapeChanged() { shapeGeneration = NextShapeGeneration(); }
  static uint64_t NextShapeGeneration();
  void SortUpdaters();
  void RunStarts();
  void RunUpdates();
  void RunSystems(bool (*select)(int order));

  void MarkDestroyed(GameObject* object);
  void QueueDestroy(GameObject* object);  // GameObject::Destroy
  void DestroyQueued();
  void DestroyNow(GameObject* object);         // callbacks, then unlink and free
  void NotifyFreed(const GameObject* object);  // the systems, for the object and its subtree
  // OnDisable (where OnEnable ran) then OnDestroy (where Awake ran) per component, depth first.
  void RunDestroyCallbacks(GameObject* object);
  void Forget(const Component* c);  // a component is being freed

  // The list an object lives in: its parent's children or the world's roots.
  std::vector<std::unique_ptr<GameObject>>& OwnerList(GameObject* object);
  std::vector<GameObject*>& ViewList(GameObject* object);
  void AddRoot(std::unique_ptr<GameObject> object);
  GameObject* NewRoot(std::string name);
  std::unique_ptr<GameObject> Unlink(GameObject* object);

  // Flagged by GameObject::Destroy (with its subtree): skipped by Find, Update and timed steps.
  static bool Destroyed(const GameObject* object) { return object->destroyed_; }
};

}  // namespace engine
