/*
 * Reads and copies field values through a pair of templates that choose their branch from the
 * member's type at compile time. Add wraps both in a type-free binding: its read closure converts
 * JSON into the member, and its copyFrom closure takes the value from the same field of another
 * instance. Lists recurse into the same templates for their items, and references go through the
 * ReferenceResolver in both directions. Types without a branch of their own fall back to the JSON
 * library's conversion when read and to assignment when copied.
 */
#pragma once
// FieldList::Add for every supported member type (included by fields.h).
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
namespace fields {

bool ReadColor(const nlohmann::json& j, Color& out, std::string& error);
bool ReadVec(const nlohmann::json& j, float* out, int count, std::string& error);  // [x, y(, z)] or {"x":..}
std::string Describe(const nlohmann::json& j);  // short text of a value for error messages

template <class T>
struct IsVector : std::false_type {};
// Matches a vector with any allocator; other types fall to the primary template above and give
// false.
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// True for Component* itself and for pointers to classes derived from it, const ones included.
// std::is_base_of needs the pointed-to class to be complete, so a forward declaration of a
// component type is not enough here.
template <class T>
constexpr bool kIsComponentPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<T>>>;

// Reads one value; false with a message when the JSON does not fit the type.
template <class T>
bool Read(const nlohmann::json& j, T& out, ReferenceResolver& refs, std::string& error) {
  // bool has to be tested before the integral branch, because std::is_integral is true for bool as
  // well and would make it expect a number.
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return error = "expected true or false, found " + Describe(j), false;
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!j.is_number_integer()) return error = "expected an integer, found " + Describe(j), false;
    // Read as the enum's underlying type and then cast, since the file stores the integer and not
    // the enumerator's name.
    out = static_cast<T>(j.get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) return error = "expected an integer, found " + Describe(j), false;
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return error = "expected a number, found " + Describe(j), false;
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return error = "expected a string, found " + Describe(j), false;
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return ReadVec(j, &out.x, 2, error);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return ReadVec(j, &out.x, 3, error);
  } else if constexpr (std::is_same_v<T, Color>) {
    return ReadColor(j, out, error);
  } else if constexpr (std::is_same_v<T, GameObject*> || kIsComponentPointer<T>) {
    if (j.is_null()) return out = nullptr, true;
    if (!j.is_string()) return error = "expected an object path, found " + Describe(j), false;
    GameObject* target = refs.ResolveObject(j.get<std::string>());
    if (!target) return out = nullptr, true;  // the resolver has recorded why
    if constexpr (std::is_same_v<T, GameObject*>) {
      out = target;
    } else {
      // The pointer and const are stripped to get the class to look for. When the object lacks it,
      // out is already null as the error is built, so a failed read clears the reference.
      out = target->GetComponent<std::remove_cv_t<std::remove_pointer_t<T>>>();
      if (!out) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        error = "\"" + j.get<std::string>() + "\" has no component ";
        if constexpr (requires { Target::kTypeName; })
          error += Target::kTypeName;
        else
          error += "of the wanted type";
        return false;
      }
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return error = "expected a list, found " + Describe(j), false;
    // Filled aside and moved into out at the end, so a bad item leaves the old list in place.
    T items(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // The recursion handles lists of lists, and each level puts its index in front: [[1],
      // [true]] read as lists of int gives: item 1: item 0: expected an integer, found true.
      if (!Read(j[i], items[i], refs, error)) return error = "item " + std::to_string(i) + ": " + error, false;
    }
    out = std::move(items);
  } else {
    // The assignment follows a successful get, so a JSON exception leaves out unchanged and
    // becomes an ordinary error message.
    try {
      out = j.get<T>();
    } catch (const nlohmann::json::exception& e) {
      return error = e.what(), false;
    }
  }
  return true;
}

// Copies one value from the original of a clone; references into the cloned subtree are mapped.
template <class T>
void Copy(T& to, const T& from, ReferenceResolver& refs) {
  if constexpr (std::is_same_v<T, GameObject*>) {
    to = refs.MapObject(from);
  } else if constexpr (kIsComponentPointer<T>) {
    // MapComponent returns a plain Component pointer, hence the cast back to the field's type. A
    // null source skips the resolver.
    to = from ? dynamic_cast<T>(refs.MapComponent(from)) : nullptr;
  } else if constexpr (IsVector<T>::value) {
    to.resize(from.size());
    // Each item goes through Copy again, so references inside a list are mapped just like single
    // ones.
    for (size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], refs);
  } else {
    to = from;
  }
}

}  // namespace fields

// The closures refer to the member itself, not to the parameter, so they work after Add returns
// but only while the component exists.
template <class T>
void FieldList::Add(const char* name, T& member) {
  FieldBinding b;
  b.name = name;
  b.address = &member;
  b.read = [&member](const nlohmann::json& j, ReferenceResolver& refs, std::string& error) {
    return fields::Read(j, member, refs, error);
  };
  b.copyFrom = [&member](const FieldBinding& from, ReferenceResolver& refs) {
    // Nothing checks this cast from void*: from has to bind the same field of the same component
    // type.
    fields::Copy(member, *static_cast<const T*>(from.address), refs);
  };
  bindings_.push_back(std::move(b));
}

}  // namespace engine
