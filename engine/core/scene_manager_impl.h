#pragma once
// Internal to engine/core: the state behind a world's SceneManager.
#include <string>

#include "engine/core/scene.h"

namespace engine {

class World;

struct SceneManager::Impl {
  explicit Impl(World* world) : world(world) {}
  World* world;
  std::string current;
};

}  // namespace engine
