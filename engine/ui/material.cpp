/*
 * Hands out shared materials by name and converts them to and from JSON. Reading a scene value
 * goes through Named, which uses the current world's Materials when there is one, so equal names
 * yield the same object and a colour read for one user changes it for all of them.
 */
#include "engine/ui/material.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/field_json.h"

namespace engine {

MaterialPtr Materials::Get(const std::string& name) {
  auto& slot = byName_[name];
  if (!slot) {
    slot = std::make_shared<Material>();
    slot->name = name;
  }
  return slot;
}

MaterialPtr Materials::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

namespace {
// Shared through the current world; a file checked with no world around gets a material of its own.
MaterialPtr Named(const std::string& name) {
  if (World::HasCurrent()) return Materials::Current().Get(name);
  auto m = std::make_shared<Material>();
  m->name = name;
  return m;
}
}  // namespace

void from_json(const nlohmann::json& j, MaterialPtr& material) {
  if (j.is_null()) {
    material = nullptr;
    return;
  }
  if (j.is_string()) {
    material = Named(j.get<std::string>());
    return;
  }
  // The checks run in this order because indexing a const JSON object by a missing key is not
  // allowed.
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    throw nlohmann::json::type_error::create(302, "a material is a name or {\"name\": ..., \"color\": ...}", &j);
  material = Named(j["name"].get<std::string>());
  // Without a colour the shared one stays as it is; with several, the last one read wins.
  // ReadColor fills a local first, so a bad value leaves the material's colour untouched.
  if (j.contains("color")) {
    std::string error;
    Color c;
    if (!fields::ReadColor(j["color"], c, error))
      throw nlohmann::json::type_error::create(302, "material colour: " + error, &j);
    material->color = c;
  }
}

void to_json(nlohmann::json& j, const MaterialPtr& material) {
  if (!material) {
    j = nullptr;
    return;
  }
  Color32 c = ToColor32(material->color);
  char hex[10];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  j = {{"name", material->name}, {"color", hex}};
}

}  // namespace engine
