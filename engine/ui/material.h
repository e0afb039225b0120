#pragma once
// A material is a small shared colour multiplied into every image that uses it. Scene files name
// materials ("material": "mat_start"); every image naming the same material in the current world
// shares one object, so fading material.color.a fades all of them at once.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::White();
};

using MaterialPtr = std::shared_ptr<Material>;

// The named materials of one world.
class Materials : public System {
 public:
  MaterialPtr Get(const std::string& name);         // created opaque white on first use
  MaterialPtr Find(const std::string& name) const;  // nullptr when never used
  static Materials& Current() { return World::Current().Get<Materials>(); }

 private:
  std::unordered_map<std::string, MaterialPtr> byName_;
};

// Scene form: a name, or {"name": "...", "color": "#RRGGBBAA"} (the colour is the shared
// material's, so give it in one place); null for none.
void from_json(const nlohmann::json& j, MaterialPtr& material);
void to_json(nlohmann::json& j, const MaterialPtr& material);

}  // namespace engine
