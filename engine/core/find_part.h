#pragma once
// Fetching a screen's parts once, by path below an object: the object itself or one of its
// components. Null when `under` is null, the path leads nowhere or the object lacks T, so a
// damaged scene leaves the part missing instead of crashing.
#include <string_view>
#include <type_traits>

#include "engine/core/game_object.h"

namespace engine {

template <class T>
T* FindPart(const GameObject* under, std::string_view path) {
  GameObject* found = under ? under->Find(path) : nullptr;
  if (!found) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>)
    return found;
  else
    return found->GetComponent<T>();
}

}  // namespace engine
