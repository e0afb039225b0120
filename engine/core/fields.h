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
// component types (scene references, written as an object path), std::vector of any of these,
// and any type with nlohmann-json from_json/to_json. A derived component calls its base's
// DescribeFields first.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Component;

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

class FieldList {
 public:
  template <class T>
  void Add(const char* name, T& member);
  const std::vector<FieldBinding>& bindings() const { return bindings_; }
  const FieldBinding* Find(std::string_view name) const;

 private:
  std::vector<FieldBinding> bindings_;
};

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
    ComponentRegistry::Register(name, [] { return std::unique_ptr<Component>(new T()); });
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

#include "engine/core/fields_impl.h"
