#pragma once
// Scene objects: a name, an active flag, a parent with ordered children, a RectTransform and
// components. Objects are owned by their parent, or by the world when they are roots.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect_transform.h"

namespace engine {

class Component;
class World;
template <class T>
std::unique_ptr<T> MakeComponent();  // engine/core/component.h

class GameObject {
 public:
  // A new active object under parent, or a new root of the world's current scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Deep copy of original (children, components with their fields; references into the copied
  // subtree point into the copy) placed under parent, or as a root.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Destroyed at the end of the current frame (OnDisable, OnDestroy run then); gone from
  // Find(), FindRoot() and roots() at once, and gets no more Update or timed steps; children()
  // of its parent still lists it until then.
  static void Destroy(GameObject* object);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs OnEnable/OnDisable (and Awake on first activation) on every affected component,
  // depth first, before returning. Safe to call from inside any handler.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return childView_; }
  int childCount() const { return static_cast<int>(childView_.size()); }
  GameObject* GetChild(int index) const;
  void SetParent(GameObject* newParent);  // nullptr: becomes a root; keeps its rect values
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // A descendant by slash-separated path of child names ("Content/BtnExit"); inactive objects
  // are found too. nullptr when any step is missing.
  GameObject* Find(std::string_view path) const;

  RectTransform& rectTransform() { return rect_; }
  const RectTransform& rectTransform() const { return rect_; }

  template <class T>
  T* AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  Component* AddComponentByName(std::string_view typeName);  // nullptr for an unknown type
  const std::vector<Component*>& components() const { return componentView_; }

  World* world() const { return world_; }
  std::string Path() const;  // "Root/Child/Grandchild", for log lines
  // Told apart from every other object made in this run, even one later made at the same address.
  uint64_t serial() const { return serial_; }

 private:
  friend class World;
  explicit GameObject(std::string name);
  Component* AttachComponent(std::unique_ptr<Component> c);

  std::string name_;
  uint64_t serial_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  World* world_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<GameObject*> childView_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> componentView_;
  RectTransform rect_{this};
};

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AttachComponent(MakeComponent<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (Component* c : componentView_)
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (GameObject* child : childView_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (Component* c : componentView_)
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  for (GameObject* child : childView_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace engine
