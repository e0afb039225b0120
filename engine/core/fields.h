#pragma once
// Serialised fields of a component, listed once per type in DescribeFields():
//
//   class Heart : public engine::Component {
//     ENGINE_COMPONENT(Heart)
//    public:
//     float speed = 1;
//     engine::GameObject* target = nullptr;
//     void DescribeFields(engine::FieldList& f) override {
//       f.Add("speed", speed);
//       f.Add("target", target);
//     }
//   };
//   ENGINE_REGISTER_COMPONENT(Heart);   // in the .cpp
//
// Supported member types: bool, int, float, double, std::string, Vec2, Vec3, Color (JSON
// "#RRGGBB", "#RRGGBBAA" or [r,g,b,a] in 0..1), enums (as integers), GameObject* and pointers to
// component types (scene references, written as an object path), lists of these, and the
// engine's value types declared below. A derived component calls its base's DescribeFields
// first. The overloads for the fixed types live in field_types.cpp, so the JSON library stays
// out of every component's header.
#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Component;
template <class T>
std::unique_ptr<T> MakeComponent();  // engine/core/component.h
class Picture;
struct Material;
struct AudioClip;
struct FloatRect;
struct SpriteBorder;
struct Padding;
struct AnimatorState;
struct AnimatorTransition;

// Resolves object paths while a scene file or a clone is being built.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // nullptr and a recorded error when the path does not resolve.
  virtual GameObject* ResolveObject(const std::string& path) = 0;
  // Maps an object of the original subtree to its copy during Instantiate (identity otherwise).
  virtual GameObject* MapObject(GameObject* original) = 0;
  virtual Component* MapComponent(Component* original) = 0;
  virtual void Error(const std::string& message) = 0;
};

struct FieldBinding {
  std::string name;
  // Reads the value from JSON; references are resolved through the resolver (deferred until
  // the whole tree exists). Returns false with a message on a bad value.
  std::function<bool(const nlohmann::json&, ReferenceResolver&, std::string& error)> read;
  // Copies this field from the same field of another instance, mapping references.
  std::function<void(const FieldBinding& from, ReferenceResolver&)> copyFrom;
  void* address = nullptr;  // the bound member
};

// How a reference field of one component type is read and written, for the type-free code of
// field_types.cpp. `accepts` says whether a component is of the field's type.
struct ReferenceAccess {
  const char* typeName;  // for error messages; nullptr when the type has no registered name
  bool (*accepts)(Component* component);
  Component* (*get)(const void* member, std::size_t index);
  void (*set)(void* member, std::size_t index, Component* component);
  std::size_t (*size)(const void* member);          // lists only
  void (*resize)(void* member, std::size_t count);  // lists only
};

template <class T>
ReferenceAccess ReferenceAccessOf();
template <class T>
ReferenceAccess ReferenceListAccessOf();

// How an enum field is read and written as its integer value.
struct EnumAccess {
  long long (*get)(const void* member);
  void (*set)(void* member, long long value);
};

class FieldList {
 public:
  void Add(const char* name, bool& member);
  void Add(const char* name, int& member);
  void Add(const char* name, float& member);
  void Add(const char* name, double& member);
  void Add(const char* name, std::string& member);
  void Add(const char* name, Vec2& member);
  void Add(const char* name, Vec3& member);
  void Add(const char* name, Color& member);
  void Add(const char* name, GameObject*& member);
  void Add(const char* name, std::vector<int>& member);
  void Add(const char* name, std::vector<float>& member);
  void Add(const char* name, std::vector<std::string>& member);
  void Add(const char* name, std::vector<Color>& member);
  void Add(const char* name, std::vector<GameObject*>& member);
  void Add(const char* name, std::shared_ptr<Picture>& member);
  void Add(const char* name, std::shared_ptr<Material>& member);
  void Add(const char* name, std::shared_ptr<AudioClip>& member);
  void Add(const char* name, FloatRect& member);
  void Add(const char* name, SpriteBorder& member);
  void Add(const char* name, Padding& member);
  void Add(const char* name, std::vector<AnimatorState>& member);
  void Add(const char* name, std::vector<AnimatorTransition>& member);

  template <class E>
  requires std::is_enum_v<E>
  void Add(const char* name, E& member) {
    AddEnum(name, &member,
            {[](const void* m) { return static_cast<long long>(*static_cast<const E*>(m)); },
             [](void* m, long long v) { *static_cast<E*>(m) = static_cast<E>(v); }});
  }
  template <class T>
  requires std::is_base_of_v<Component, T>
  void Add(const char* name, T*& member) { AddReference(name, &member, ReferenceAccessOf<T>()); }
  template <class T>
  requires std::is_base_of_v<Component, T>
  void Add(const char* name, std::vector<T*>& member) { AddReferenceList(name, &member, ReferenceListAccessOf<T>()); }

  const std::vector<FieldBinding>& bindings() const { return bindings_; }
  const FieldBinding* Find(std::string_view name) const;

 private:
  void AddEnum(const char* name, void* member, EnumAccess access);
  void AddReference(const char* name, void* member, ReferenceAccess access);
  void AddReferenceList(const char* name, void* member, ReferenceAccess access);
  std::vector<FieldBinding> bindings_;
};

template <class T>
ReferenceAccess ReferenceAccessOf() {
  const char* typeName = nullptr;
  if constexpr (requires { T::kTypeName; }) typeName = T::kTypeName;
  return {typeName,
          [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
          [](const void* m, std::size_t) -> Component* { return *static_cast<T* const*>(m); },
          [](void* m, std::size_t, Component* c) { *static_cast<T**>(m) = dynamic_cast<T*>(c); },
          nullptr,
          nullptr};
}

template <class T>
ReferenceAccess ReferenceListAccessOf() {
  using List = std::vector<T*>;
  ReferenceAccess access = ReferenceAccessOf<T>();
  access.get = [](const void* m, std::size_t i) -> Component* { return (*static_cast<const List*>(m))[i]; };
  access.set = [](void* m, std::size_t i, Component* c) { (*static_cast<List*>(m))[i] = dynamic_cast<T*>(c); };
  access.size = [](const void* m) { return static_cast<const List*>(m)->size(); };
  access.resize = [](void* m, std::size_t n) { static_cast<List*>(m)->resize(n); };
  return access;
}

// Type-erased registry of component types by name.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  static void Register(const char* typeName, Factory factory);
  static std::unique_ptr<Component> Create(std::string_view typeName);  // nullptr when unknown
  static bool Known(std::string_view typeName);
  static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    ComponentRegistry::Register(name, [] { return std::unique_ptr<Component>(MakeComponent<T>()); });
  }
};

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                \
 public:                                                      \
  static constexpr const char* kTypeName = #Type;             \
  const char* TypeName() const override { return kTypeName; } \
                                                              \
 private:

#define ENGINE_CAT_INNER(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_INNER(a, b)
// Registers a component type under its kTypeName. Use once, in the type's .cpp file.
#define ENGINE_REGISTER_COMPONENT(Type) \
  static const ::engine::ComponentRegistrar<Type> ENGINE_CAT(engineRegistrar_, __COUNTER__) { Type::kTypeName }
