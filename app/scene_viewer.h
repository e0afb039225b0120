#pragma once
// --scene FILE: a scene file shown on its own, its buttons' clicks logged ("click PATH") so
// scripted runs of test scenes can be checked.
#include <string>

namespace engine {
class World;
}

namespace app {

// Builds the file's objects into the world; false (the problems logged) when the file cannot be
// read, holds errors or holds no object.
bool ShowSceneFile(const std::string& file, engine::World& world);

}  // namespace app
