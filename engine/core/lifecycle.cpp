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
    c->OnEnable();
  } else if (!want && c->enabledCalled_) {
    c->enabledCalled_ = false;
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

namespace {
void CollectUpdates(GameObject* object, std::vector<Component*>& out) {
  if (!object->activeSelf()) return;
  for (Component* c : object->components())
    if (c->enabled()) out.push_back(c);
  for (GameObject* child : object->children()) CollectUpdates(child, out);
}
}  // namespace

void World::Impl::RunUpdates() {
  // A snapshot: objects created during Update wait for the next frame (and their Start), objects
  // destroyed or deactivated during Update are skipped from then on.
  std::vector<Component*> batch;
  batch.reserve(256);
  for (GameObject* root : rootView)
    if (!root->destroyed_) CollectUpdates(root, batch);
  for (Component* c : batch) {
    if (!c->started_ || !c->enabledCalled_ || c->owner_->destroyed_) continue;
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
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
  }
  std::vector<GameObject*> children = object->childView_;
  for (GameObject* child : children) RunDestroyCallbacks(child);
}

void World::Impl::DestroyNow(GameObject* object) {
  RunDestroyCallbacks(object);
  Unlink(object).reset();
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
  return out;
}

}  // namespace engine
