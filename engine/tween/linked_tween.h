#pragma once
// Shared by the shortcut files: a tween made for a target that belongs to an object.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Targets the tween at `target` and ties it to the lifetime of the target's object. A missing
// target gives a dead handle (every call on it does nothing) and a warning naming the call.
// make(target) returns the TweenValue.
template <class Target, class Make>
Tween Linked(Target* target, std::string_view what, float duration, Make make) {
  if (!target) {
    Log::Warning("tween: " + std::string(what) + " has no target");
    return Tween();
  }
  Tween t = Custom(make(target), duration);
  t.SetTarget(target).SetLink(target->gameObject());
  return t;
}

// A tween of one value of the target through a getter and a setter on it.
template <class T, class Target, class Get, class Set>
Tween LinkedValue(Target* target, std::string_view what, T end, float duration, Get get, Set set) {
  return Linked(target, what, duration, [&](Target* t) {
    return std::make_unique<ValueTween<T>>([t, get] { return get(t); }, [t, set](T v) { set(t, v); }, end);
  });
}

}  // namespace engine::tween
