#pragma once
// A group of like views authored once: the scene holds the first of them, the rest are cloned
// from it under their own names, so every named path resolves once the group is made.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The children name(1) .. name(count) of parent, in order. Missing ones are cloned from the
// first, each placed after the one before it; an existing one is kept as authored. Empty (with
// a warning) when parent or the first child is missing.
std::vector<engine::GameObject*> RepeatedChildren(engine::GameObject* parent,
                                                  const std::function<std::string(int)>& name, int count);
