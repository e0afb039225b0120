/*
 * Finds field bindings by name, keeps the program's table of component factories, and converts
 * JSON vectors and colours to floats. The registrars fill the table through Register during static
 * initialisation, and creation by name and the name queries read that same table later. The JSON
 * readers signal failure by returning false with a message in error, which quotes the offending
 * value through Describe.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/field_json.h"
#include "engine/core/log.h"

namespace engine {

// A linear search in which the first of two equal names wins. The pointer leads into the list's
// own vector, so a later Add may invalidate it.
const FieldBinding* FieldList::Find(std::string_view name) const {
  for (const FieldBinding& b : bindings_)
    if (b.name == name) return &b;
  return nullptr;
}

namespace {
// Filled from static initialisers, so it is built on first use.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  // std::less<> lets Create and Known search with a string_view without building a std::string.
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::Register(const char* typeName, Factory factory) {
  // emplace leaves an existing entry alone, so added is false for a repeated name and the earlier
  // factory is kept.
  auto [it, added] = Factories().emplace(typeName, factory);
  if (!added) Log::Error(std::string("component type \"") + typeName + "\" is registered twice; the first one stays");
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
  auto it = Factories().find(typeName);
  return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Known(std::string_view typeName) { return Factories().contains(typeName); }

// The map is ordered by key, so the names come out sorted, whatever the order of registration.
std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

namespace fields {

std::string Describe(const nlohmann::json& j) {
  std::string text = j.dump();
  // The result has at most 40 characters: 40 pass unchanged, while 41 become the first 37 plus
  // three dots.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// count must be 2 or 3, as names has three entries and out needs room for count floats.
bool ReadVec(const nlohmann::json& j, float* out, int count, std::string& error) {
  static const char* const names[] = {"x", "y", "z"};
  std::string wanted = count == 2 ? "[x, y]" : "[x, y, z]";
  if (j.is_array()) {
    // A 3-vector may be written with two numbers; z is then 0.
    bool sizeOk = static_cast<int>(j.size()) == count || (count == 3 && j.size() == 2);
    if (!sizeOk) return error = "expected " + wanted + ", found " + Describe(j), false;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
      // This test has to come before j[i], since indexing a const JSON array past its end is
      // undefined. For [4, 5] with count 3, the third pass sets z to 0.
      if (i >= j.size()) {
        out[i] = 0;
        continue;
      }
      if (!j[i].is_number()) return error = "expected " + wanted + ", found " + Describe(j), false;
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    // Components that are not named keep their value: {"y": 5} applied to (1, 2) gives (1, 5).
    for (const auto& [key, value] : j.items()) {
      // Only the first count names are searched, so "z" is refused for a 2-vector.
      auto at = std::find(names, names + count, key);
      if (at == names + count || !value.is_number())
        return error = "expected " + wanted + ", found " + Describe(j), false;
      out[at - names] = value.get<float>();
    }
    return true;
  }
  return error = "expected " + wanted + ", found " + Describe(j), false;
}

bool ReadColor(const nlohmann::json& j, Color& out, std::string& error) {
  const std::string wanted = "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], found ";
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // Checked in full before any conversion, because std::stoi throws when it finds no digits.
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch); });
    if (!hex) return error = wanted + Describe(j), false;
    // Two hex digits become 0..1: "80" is 128, and 128 / 255 is about 0.502. So "#FF8000" gives 1,
    // 0.502, 0 and alpha 1.
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4) &&
      std::all_of(j.begin(), j.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
    // Array values are taken as they stand, without scaling by 255 or clamping.
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
  }
  return error = wanted + Describe(j), false;
}

}  // namespace fields

}  // namespace engine
