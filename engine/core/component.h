#pragma once
// Behaviour attached to a GameObject. Lifecycle, in the usual engine order:
//   Awake      once, when the object is first active in the hierarchy (or at AddComponent if it is)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first Update
//   Update     each frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when destroyed (only if Awake ran)
// and, outside that order, OnApplicationPause when the app goes to the background (true) and
// comes back (false), on every active and enabled component.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/rect_transform.h"

namespace engine {

class GameObject;
class FieldList;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  RectTransform& rectTransform() const;
  const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Per-object timed steps on scaled game time, addressed by operation name.
  void Invoke(std::string_view operation, float delay, std::function<void()> fn);
  void InvokeRepeating(std::string_view operation, float delay, float interval, std::function<void()> fn);
  void CancelInvoke();                            // every pending step of this component
  void CancelInvoke(std::string_view operation);  // pending steps of that name
  bool IsInvoking(std::string_view operation) const;
  bool IsInvoking() const;
  // Invoke for decorative motion: while the game rests (World::resting) the step waits, and runs
  // at the first frame after the player's next input.
  void InvokeAmbient(std::string_view operation, float delay, std::function<void()> fn);

  template <class T>
  T* GetComponent() const;

  // Registered type name ("Image", "PlayScreen"); see ENGINE_COMPONENT.
  virtual const char* TypeName() const = 0;
  // Serialised fields, listed once per type; used by scene files and cloning.
  virtual void DescribeFields(FieldList& fields) = 0;
  // What is wrong with the field values a scene file gave together (each may be fine alone);
  // empty when nothing is. The scene check reports it.
  virtual std::string FieldProblem() const { return {}; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Whether this Update must run on every frame even when nothing else happens. True (to be
  // safe) for Updates that follow the clock; one that only answers input, the window or state
  // other code changes returns false, so a still game can stop running frames.
  virtual bool NeedsEveryFrame() const { return true; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  template <class T>
  friend std::unique_ptr<T> MakeComponent();
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool updating_ = false;       // in the world's list of components to update
  bool ownUpdate_ = true;       // its type declares Update (itself or a base); if not, no frame visits it
};

// Whether T, or a type between it and Component, declares Update.
template <class T>
inline constexpr bool kHasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;

// Every component is made here (AddComponent, the type registry behind scene files and cloning),
// so the world knows from the start whether to update it.
template <class T>
std::unique_ptr<T> MakeComponent() {
  auto c = std::make_unique<T>();
  c->ownUpdate_ = kHasOwnUpdate<T>;
  return c;
}

}  // namespace engine

#include "engine/core/game_object.h"

template <class T>
T* engine::Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
