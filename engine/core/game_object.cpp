/*
 * Builds and edits the object tree: creating, finding, moving, reordering and activating objects,
 * and attaching components. Each list of siblings is held twice, as owning pointers and as a
 * raw-pointer view in the same order, so an edit has to change both. Edits that can switch
 * components on or off finish with the world's Reconcile or ReconcileTree, which may run Awake,
 * OnEnable and OnDisable before the call returns, so the tree must be consistent by then.
 * Destruction is only queued here.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <atomic>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/world_impl.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  static std::atomic<uint64_t> made{0};
  serial_ = ++made;
}

GameObject::~GameObject() {
  // Components and children go while every member (world_ among them) is still alive.
  componentView_.clear();
  components_.clear();
  childView_.clear();
  children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* object = owned.get();
  if (parent) {
    object->world_ = parent->world_;
    object->parent_ = parent;
    if (parent->destroyed_) object->destroyed_ = true;  // freed with its parent
    parent->childView_.push_back(object);
    parent->children_.push_back(std::move(owned));
    parent->world_->impl().TreeChanged();
  } else {
    World::Current().impl().AddRoot(std::move(owned));
  }
  return object;
}

void GameObject::Destroy(GameObject* object) {
  // Null is ignored, and QueueDestroy ignores an object already marked, so a repeated call does
  // nothing more.
  if (object) object->world_->impl().QueueDestroy(object);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Set before any handler runs, so a handler that repeats the same call returns at the check
  // above.
  activeSelf_ = active;
  world_->impl().ShapeChanged();
  // Nothing below changes state while an ancestor is inactive.
  if (parent_ && !parent_->activeInHierarchy()) return;
  world_->impl().ReconcileTree(this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return childView_[static_cast<size_t>(index)];
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  if (destroyed_) return;  // on its way out with its old parent
  // The walk starts at newParent itself, so an object cannot become its own parent either.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("cannot move " + Path() + " below its own descendant " + newParent->Path());
      return;
    }
  }
  World::Impl& w = world_->impl();
  // Read before Unlink clears parent_, because the old ancestors count towards it.
  bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> owned = w.Unlink(this);
  if (!owned) return;
  w.kept.erase(this);
  if (newParent) {
    parent_ = newParent;
    if (newParent->destroyed_) w.MarkDestroyed(this);
    newParent->childView_.push_back(this);
    newParent->children_.push_back(std::move(owned));
    w.TreeChanged();
  } else {
    w.AddRoot(std::move(owned));
  }
  // A move between two active parents runs no OnDisable or OnEnable; handlers run only when the
  // object's activity in the hierarchy changes.
  if (wasActive != activeInHierarchy()) w.ReconcileTree(this);
}

int GameObject::GetSiblingIndex() const {
  const auto& view = world_->impl().ViewList(const_cast<GameObject*>(this));
  auto it = std::find(view.begin(), view.end(), this);
  // An object missing from the list yields the list's size, which SetSiblingIndex tests for.
  return static_cast<int>(it - view.begin());
}

void GameObject::SetSiblingIndex(int index) {
  World::Impl& w = world_->impl();
  auto& owned = w.OwnerList(this);
  auto& view = w.ViewList(this);
  int count = static_cast<int>(view.size());
  index = std::clamp(index, 0, count - 1);
  int from = GetSiblingIndex();
  if (from == count || from == index) return;
  // Shifts only the span between the two positions. With [A, B, C, D], moving 0 to 2 gives [B, C,
  // A, D], and moving 3 to 1 gives [A, D, B, C].
  auto rotate = [&](auto& list) {
    if (from < index)
      std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + index + 1);
    else
      std::rotate(list.begin() + index, list.begin() + from, list.begin() + from + 1);
  };
  rotate(owned);
  rotate(view);
  w.TreeChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(world_->impl().ViewList(this).size()) - 1); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    // The first live child with the name wins and there is no backtracking: if two children are
    // called "A" and only the second has "B", "A/B" gives nullptr.
    for (const GameObject* child : at->childView_) {
      if (!child->destroyed_ && child->name_ == step) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  componentView_.push_back(raw);
  components_.push_back(std::move(c));
  // Owner and lists are set first, since Reconcile can run Awake and OnEnable right here. On an
  // active object, fields the caller sets after AddComponent therefore come too late for Awake.
  world_->impl().ShapeChanged();
  world_->impl().Reconcile(raw);
  return raw;
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
  std::unique_ptr<Component> c = ComponentRegistry::Create(typeName);
  if (!c) {
    Log::Warning("unknown component type \"" + std::string(typeName) + "\" on " + Path());
    return nullptr;
  }
  return AttachComponent(std::move(c));
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

}  // namespace engine
