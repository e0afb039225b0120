#pragma once
// The screens of the main scene find each other by their fixed paths from a root, so each
// screen's scene file stands on its own.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

inline constexpr std::string_view kPlayScreenPath = "Screen/UIResolution/PlayScreen";

// The component of that kind at the path (the object may be inactive), or nullptr.
template <class T>
T* FindComponentAt(std::string_view path) {
  if (!engine::World::HasCurrent()) return nullptr;
  engine::GameObject* found = engine::World::Current().FindByPath(path);
  return found ? found->GetComponent<T>() : nullptr;
}
