// The lifecycle rules of objects and components: activation, Start, Update and destruction.
#include <algorithm>

#include "engine/core/world_impl.h"

namespace engine {

void World::Impl::Reconcile(Component* c) {
  GameObject* object = c->owner_;
  auto live = [&] { return object->activeInHierarchy() && !object->destroyed_; };
  if (!c->awoken_ && live()) {
    c->awoken_ = true;
    c->Awake();
  }
  bool want = c->enabled_ && c->awoken_ && live();
  if (want && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    if (!c->started_ && startQueued.insert(c).second) startQueue.push_back(c);
    AddUpdater(c);
    c->OnEnable();
  } else if (!want && c->enabledCalled_) {
    c->enabledCalled_ = false;
    RemoveUpdater(c);
    c->OnDisable();
  }
}

void World::Impl::ReconcileTree(GameObject* object) {
  // Snapshots: handlers may add components or children, reparent or reorder while we walk.
  std::vector<Component*> components = object->componentView_;
  for (Component* c : components) Reconcile(c);
  std::vector<GameObject*> children = object->childView_;
  for (GameObject* child : children) ReconcileTree(child);
}

void World::Impl::RunStarts() {
  // Components enabled by a Start start in the same pass, so none updates before its Start.
  while (!startQueue.empty()) {
    std::vector<Component*> batch;
    batch.swap(startQueue);
    for (Component* c : batch) {
      startQueued.erase(c);
      if (c->started_) continue;
      if (!c->isActiveAndEnabled() || c->owner_->destroyed_) continue;  // queued again at its next OnEnable
      c->started_ = true;
      c->Start();
    }
  }
}

void World::Impl::AddUpdater(Component* c) {
  if (c->updating_ || !c->ownUpdate_) return;
  c->updating_ = true;
  updaters.push_back(c);
  updatersInOrder = false;
}

void World::Impl::RemoveUpdater(const Component* c) {
  if (!c->updating_) return;
  const_cast<Component*>(c)->updating_ = false;
  updaters.erase(std::find(updaters.begin(), updaters.end(), c));
}

void World::Impl::SortUpdaters() {
  // Tree order: roots in order, each tree depth first, an object's components (in their order)
  // before its children. A component's key is its object's path of sibling indices followed by
  // its own index, made negative so it sorts before every child of the object.
  std::vector<std::pair<std::vector<int>, Component*>> keyed;
  keyed.reserve(updaters.size());
  for (Component* c : updaters) {
    std::vector<int> key;
    const auto& own = c->owner_->componentView_;
    key.push_back(static_cast<int>(std::find(own.begin(), own.end(), c) - own.begin()) - (1 << 30));
    for (GameObject* o = c->owner_; o; o = o->parent_) {
      const auto& siblings = ViewList(o);
      key.push_back(static_cast<int>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    }
    std::reverse(key.begin(), key.end());
    keyed.emplace_back(std::move(key), c);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) updaters[i] = keyed[i].second;
  updatersInOrder = true;
}

void World::Impl::RunUpdates() {
  // A snapshot: objects created during Update wait for the next frame (and their Start), objects
  // destroyed or deactivated during Update are skipped from then on.
  if (!updatersInOrder) SortUpdaters();
  std::vector<Component*> batch = updaters;
  for (Component* c : batch) {
    if (!c->updating_ || !c->started_ || !c->enabledCalled_ || c->owner_->destroyed_) continue;
    c->Update();
  }
}

void World::Impl::MarkDestroyed(GameObject* object) {
  object->destroyed_ = true;
  for (GameObject* child : object->childView_) MarkDestroyed(child);
}

void World::Impl::QueueDestroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  MarkDestroyed(object);
  kept.erase(object);
  destroyQueue.push_back(object);
}

void World::Impl::RunDestroyCallbacks(GameObject* object) {
  std::vector<Component*> components = object->componentView_;
  for (Component* c : components) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      RemoveUpdater(c);
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
  }
  std::vector<GameObject*> children = object->childView_;
  for (GameObject* child : children) RunDestroyCallbacks(child);
}

void World::Impl::DestroyNow(GameObject* object) {
  RunDestroyCallbacks(object);
  NotifyFreed(object);
  Unlink(object).reset();
}

void World::Impl::NotifyFreed(const GameObject* object) {
  for (auto& [type, system] : systems) system->OnObjectFreed(object);
  for (const GameObject* child : object->childView_) NotifyFreed(child);
}

void World::Impl::DestroyQueued() {
  // OnDestroy may destroy more objects; they go in this same pass.
  while (!destroyQueue.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(destroyQueue);
    for (GameObject* object : batch) DestroyNow(object);
  }
}

void World::Impl::Forget(const Component* c) {
  if (tearingDown) return;
  RemoveUpdater(c);
  steps.Cancel(c);
  if (startQueued.erase(c)) startQueue.erase(std::remove(startQueue.begin(), startQueue.end(), c), startQueue.end());
}

std::vector<std::unique_ptr<GameObject>>& World::Impl::OwnerList(GameObject* object) {
  return object->parent_ ? object->parent_->children_ : roots;
}

std::vector<GameObject*>& World::Impl::ViewList(GameObject* object) {
  return object->parent_ ? object->parent_->childView_ : rootView;
}

void World::Impl::AddRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  object->world_ = self;
  TreeChanged();
  rootView.push_back(object.get());
  roots.push_back(std::move(object));
}

GameObject* World::Impl::NewRoot(std::string name) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* object = owned.get();
  AddRoot(std::move(owned));
  return object;
}

std::unique_ptr<GameObject> World::Impl::Unlink(GameObject* object) {
  auto& owned = OwnerList(object);
  auto& view = ViewList(object);
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == object; });
  if (it == owned.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  owned.erase(it);
  view.erase(std::remove(view.begin(), view.end(), object), view.end());
  object->parent_ = nullptr;
  TreeChanged();
  return out;
}

}  // namespace engine
