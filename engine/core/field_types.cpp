// FieldList::Add for every type a scene field can have: how each is read from its JSON form and
// copied from the original of a clone.
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/field_json.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/material.h"
#include "engine/ui/ui_values.h"

namespace engine {
namespace {

using fields::Describe;
using nlohmann::json;

// Only a JSON true or false is taken, so 0 and 1 are refused. The comma in the return does two
// things in order: it stores the message, then yields false as the result. On a mismatch the
// member keeps the value it had before.
bool Read(const json& j, bool& out, ReferenceResolver&, std::string& error) {
  if (!j.is_boolean()) return error = "expected true or false, found " + Describe(j), false;
  out = j.get<bool>();
  return true;
}

// A number written with a decimal point is refused even when it is whole: the JSON library stores
// 3.0 as floating point, so is_number_integer is false for it.
bool Read(const json& j, int& out, ReferenceResolver&, std::string& error) {
  if (!j.is_number_integer()) return error = "expected an integer, found " + Describe(j), false;
  out = j.get<int>();
  return true;
}

// Serves float and double. The constraint keeps this template from competing for other types, and
// is_number also accepts integers, so 2 in a scene file is read as 2.0.
template <class F>
requires std::is_floating_point_v<F>
bool Read(const json& j, F& out, ReferenceResolver&, std::string& error) {
  if (!j.is_number()) return error = "expected a number, found " + Describe(j), false;
  out = j.get<F>();
  return true;
}

bool Read(const json& j, std::string& out, ReferenceResolver&, std::string& error) {
  if (!j.is_string()) return error = "expected a string, found " + Describe(j), false;
  out = j.get<std::string>();
  return true;
}

// ReadVec gets the address of x and writes consecutive floats from there, so Vec2 must keep x and
// y adjacent and in that order.
bool Read(const json& j, Vec2& out, ReferenceResolver&, std::string& error) {
  return fields::ReadVec(j, &out.x, 2, error);
}
// The same layout rule holds for x, y and z. With a count of 3, ReadVec also accepts a two-number
// array.
bool Read(const json& j, Vec3& out, ReferenceResolver&, std::string& error) {
  return fields::ReadVec(j, &out.x, 3, error);
}
bool Read(const json& j, Color& out, ReferenceResolver&, std::string& error) {
  return fields::ReadColor(j, out, error);
}

// An object path; one that does not resolve leaves null (the resolver has recorded why).
bool Read(const json& j, GameObject*& out, ReferenceResolver& refs, std::string& error) {
  // An explicit null is a valid value: it clears the reference and counts as success.
  if (j.is_null()) return out = nullptr, true;
  if (!j.is_string()) return error = "expected an object path, found " + Describe(j), false;
  out = refs.ResolveObject(j.get<std::string>());
  return true;
}

// The engine's value types read through their from_json.
template <class T>
bool ReadValue(const json& j, T& out, std::string& error) {
  // A value type's from_json reports bad input by throwing a JSON exception, which is turned here
  // into the false-plus-message form of the other readers. The assignment happens after get
  // returns, so a throw leaves out as it was. Exceptions of other kinds pass through to the
  // caller.
  try {
    out = j.get<T>();
  } catch (const json::exception& e) {
    return error = e.what(), false;
  }
  return true;
}
bool Read(const json& j, PicturePtr& out, ReferenceResolver&, std::string& error) { return ReadValue(j, out, error); }
bool Read(const json& j, MaterialPtr& out, ReferenceResolver&, std::string& error) { return ReadValue(j, out, error); }
bool Read(const json& j, AudioClipPtr& out, ReferenceResolver&, std::string& error) { return ReadValue(j, out, error); }
bool Read(const json& j, FloatRect& out, ReferenceResolver&, std::string& error) { return ReadValue(j, out, error); }
bool Read(const json& j, SpriteBorder& out, ReferenceResolver&, std::string& error) { return ReadValue(j, out, error); }
bool Read(const json& j, Padding& out, ReferenceResolver&, std::string& error) { return ReadValue(j, out, error); }
// AnimatorState and AnimatorTransition are bound as lists, so the vector reader below calls these
// two overloads once per item.
bool Read(const json& j, AnimatorState& out, ReferenceResolver&, std::string& error) {
  return ReadValue(j, out, error);
}
bool Read(const json& j, AnimatorTransition& out, ReferenceResolver&, std::string& error) {
  return ReadValue(j, out, error);
}

// Reads a list item by item with the overload for T. The item overloads must stay declared above
// this template: argument-dependent lookup at instantiation does not look into the unnamed
// namespace, so one added further down would not be found.
template <class T>
bool Read(const json& j, std::vector<T>& out, ReferenceResolver& refs, std::string& error) {
  if (!j.is_array()) return error = "expected a list, found " + Describe(j), false;
  // The list is built aside and moved into out at the end, so a bad item leaves the previous list
  // whole.
  std::vector<T> items(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    // A fresh value per item starts pointers at null and numbers at zero. Reading into a local
    // also suits element types whose vector returns a proxy that cannot bind to T&.
    T item{};
    // The index counts from 0 and goes in front of the item's own message: [1, 2, "a"] read as
    // floats gives: item 2: expected a number, found "a".
    if (!Read(j[i], item, refs, error)) return error = "item " + std::to_string(i) + ": " + error, false;
    items[i] = std::move(item);
  }
  out = std::move(items);
  return true;
}

// Plain assignment, for values that hold no scene references. Pictures, materials and audio clips
// are shared pointers, so original and clone then share the same one.
template <class T>
void Copy(T& to, const T& from, ReferenceResolver&) {
  to = from;
}
// As a non-template with an equally good match, this overload wins over the template above, so an
// object pointer goes through the resolver instead of being copied as is. A null pointer is handed
// on to MapObject too.
void Copy(GameObject*& to, GameObject* const& from, ReferenceResolver& refs) { to = refs.MapObject(from); }
// Resizing to the source's length first drops surplus entries and makes room for the writes by
// index.
void Copy(std::vector<GameObject*>& to, const std::vector<GameObject*>& from, ReferenceResolver& refs) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) to[i] = refs.MapObject(from[i]);
}

// Ties a name to one member of one component instance. T is fixed here at compile time and picks
// the Read and Copy overloads; afterwards the binding is type-free. Both closures and the address
// refer to the member itself, so a binding must not be used after its component is gone.
template <class T>
FieldBinding Bind(const char* name, T& member) {
  FieldBinding b;
  b.name = name;
  b.address = &member;
  b.read = [&member](const json& j, ReferenceResolver& refs, std::string& error) {
    return Read(j, member, refs, error);
  };
  b.copyFrom = [&member](const FieldBinding& from, ReferenceResolver& refs) {
    // The address is a void pointer, so nothing checks this cast: from must be the binding of the
    // same field in an instance of the same type.
    Copy(member, *static_cast<const T*>(from.address), refs);
  };
  return b;
}

// The component of the wanted type on the object a path names.
bool ReadComponent(const json& j, const ReferenceAccess& access, ReferenceResolver& refs, std::string& error,
                   Component*& out) {
  // Cleared first, so each way out except a match leaves null, the failing ones included.
  out = nullptr;
  if (j.is_null()) return true;
  if (!j.is_string()) return error = "expected an object path, found " + Describe(j), false;
  GameObject* target = refs.ResolveObject(j.get<std::string>());
  if (!target) return true;  // the resolver has recorded why
  // The first component in the object's own order that passes wins. accepts uses dynamic_cast, so
  // a component of a derived type also satisfies a field of the base type.
  for (Component* c : target->components())
    if (access.accepts(c)) return out = c, true;
  error = "\"" + j.get<std::string>() + "\" has no component ";
  error += access.typeName ? access.typeName : "of the wanted type";
  return false;
}

}  // namespace

// Bindings are kept in the order of the Add calls. Since a derived component calls its base's
// DescribeFields first, base fields come before its own.
void FieldList::Add(const char* name, bool& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, int& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, float& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, double& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, std::string& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, Vec2& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, Vec3& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, Color& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, GameObject*& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, std::vector<int>& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, std::vector<float>& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, std::vector<std::string>& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, std::vector<Color>& member) { bindings_.push_back(Bind(name, member)); }
// Reading goes through the list template with the object-path reader for each item; copying picks
// the overload that maps each pointer.
void FieldList::Add(const char* name, std::vector<GameObject*>& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, PicturePtr& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, MaterialPtr& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, AudioClipPtr& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, FloatRect& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, SpriteBorder& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, Padding& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, std::vector<AnimatorState>& member) { bindings_.push_back(Bind(name, member)); }
void FieldList::Add(const char* name, std::vector<AnimatorTransition>& member) {
  bindings_.push_back(Bind(name, member));
}

// The enum's type is known only to the two functions in access, and values travel as long long
// between them. The closures hold access by value because the caller's copy is a temporary.
void FieldList::AddEnum(const char* name, void* member, EnumAccess access) {
  FieldBinding b;
  b.name = name;
  b.address = member;
  b.read = [member, access](const json& j, ReferenceResolver&, std::string& error) {
    if (!j.is_number_integer()) return error = "expected an integer, found " + Describe(j), false;
    access.set(member, j.get<long long>());
    return true;
  };
  b.copyFrom = [member, access](const FieldBinding& from, ReferenceResolver&) {
    access.set(member, access.get(from.address));
  };
  bindings_.push_back(std::move(b));
}

// Binds a single component reference. The index passed to get and set is 0 and the accessors for a
// single pointer ignore it.
void FieldList::AddReference(const char* name, void* member, ReferenceAccess access) {
  FieldBinding b;
  b.name = name;
  b.address = member;
  b.read = [member, access](const json& j, ReferenceResolver& refs, std::string& error) {
    Component* found = nullptr;
    bool ok = ReadComponent(j, access, refs, error, found);
    // Runs even when the read failed. found is null then, so a bad value clears the reference,
    // unlike the plain readers, which keep the old value.
    access.set(member, 0, found);
    return ok;
  };
  b.copyFrom = [member, access](const FieldBinding& from, ReferenceResolver& refs) {
    Component* original = access.get(from.address, 0);
    // Null is filtered out before mapping. The mapped component comes back as a Component pointer,
    // and set casts it to the field's type with dynamic_cast.
    access.set(member, 0, original ? refs.MapComponent(original) : nullptr);
  };
  bindings_.push_back(std::move(b));
}

void FieldList::AddReferenceList(const char* name, void* member, ReferenceAccess access) {
  FieldBinding b;
  b.name = name;
  b.address = member;
  b.read = [member, access](const json& j, ReferenceResolver& refs, std::string& error) {
    if (!j.is_array()) return error = "expected a list, found " + Describe(j), false;
    // Collected aside, so the member is resized and written only after each item has been read
    // without error.
    std::vector<Component*> items(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!ReadComponent(j[i], access, refs, error, items[i]))
        return error = "item " + std::to_string(i) + ": " + error, false;
    // Must come before the loop, because set writes at an index and does not grow the list. Null
    // and unresolved entries keep their place: ["A", null, "B"] gives three entries with null in
    // the middle.
    access.resize(member, items.size());
    for (size_t i = 0; i < items.size(); ++i) access.set(member, i, items[i]);
    return true;
  };
  b.copyFrom = [member, access](const FieldBinding& from, ReferenceResolver& refs) {
    std::size_t count = access.size(from.address);
    // The copy gets the original's length before set writes by index, and null entries stay null
    // so that positions match.
    access.resize(member, count);
    for (size_t i = 0; i < count; ++i) {
      Component* original = access.get(from.address, i);
      access.set(member, i, original ? refs.MapComponent(original) : nullptr);
    }
  };
  bindings_.push_back(std::move(b));
}

}  // namespace engine
