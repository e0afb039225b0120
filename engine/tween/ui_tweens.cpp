/*
 * Builds tweens from a getter and a setter over one visual field plus the end value to reach. The
 * component overloads hand a raw pointer to LinkedValue, while the material ones go through
 * MaterialValue, whose lambdas hold the MaterialPtr itself. No end value is clamped here.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/tween/linked_tween.h"

namespace engine::tween {
namespace {

template <class T, class Get, class Set>
Tween MaterialValue(const MaterialPtr& material, const char* what, T end, float duration, Get get, Set set) {
  // A null material ends in a warning and a default Tween, with nothing created.
  if (!material) {
    Log::Warning(std::string("tween: ") + what + " has no material");
    return Tween();
  }
  Tween t = Custom(std::make_unique<ValueTween<T>>([m = material, get] { return get(*m); },
                                                   [m = material, set](T v) { set(*m, v); }, end),
                   duration);
  // The target is the raw Material address, so stopping by target needs that pointer, not the
  // address of a MaterialPtr.
  t.SetTarget(material.get());
  return t;
}

}  // namespace

// Writes all four channels, so a Fade on the same graphic competes for alpha and whichever is
// applied last in a frame wins.
Tween ColorTo(Graphic* graphic, Color to, float duration) {
  return LinkedValue(
      graphic, "ColorTo", to, duration, [](Graphic* g) { return g->color; }, [](Graphic* g, Color c) { g->color = c; });
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
  return LinkedValue(
      graphic, "Fade", alpha, duration, [](Graphic* g) { return g->color.a; },
      [](Graphic* g, float a) { g->color.a = a; });
}

Tween Fade(CanvasGroup* group, float alpha, float duration) {
  return LinkedValue(
      group, "Fade", alpha, duration, [](CanvasGroup* g) { return g->alpha; },
      [](CanvasGroup* g, float a) { g->alpha = a; });
}

Tween FillAmount(Image* image, float amount, float duration) {
  return LinkedValue(
      image, "FillAmount", amount, duration, [](Image* i) { return i->fillAmount; },
      [](Image* i, float f) { i->fillAmount = f; });
}

Tween ColorTo(const MaterialPtr& material, Color to, float duration) {
  return MaterialValue(
      material, "ColorTo", to, duration, [](Material& m) { return m.color; },
      [](Material& m, Color c) { m.color = c; });
}

Tween Fade(const MaterialPtr& material, float alpha, float duration) {
  return MaterialValue(
      material, "Fade", alpha, duration, [](Material& m) { return m.color.a; },
      [](Material& m, float a) { m.color.a = a; });
}

}  // namespace engine::tween
