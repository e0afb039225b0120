#pragma once
// Rects and canvas transforms computed top-down during a tree walk: each object's from its
// parent's, instead of RectTransform::rect() / LocalToCanvas(), which climb to the root on every
// call. Gives the same values as those (a test holds them together).
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rect_transform.h"

namespace engine {

struct RectSpace {
  Rect rect;         // in the object's own space (relative to its pivot)
  Affine2 toCanvas;  // own space -> canvas
  bool operator==(const RectSpace&) const = default;
};

// The space roots are laid out in: the canvas, lower-left origin.
inline RectSpace CanvasSpace() { return {{0, 0, Canvas::size().x, Canvas::size().y}, {}}; }

RectSpace ChildSpace(const RectTransform& child, const RectSpace& parent);

// A space squashed flat (scale 0): nothing in it can be hit.
inline bool Degenerate(const Affine2& m) { return std::abs(m.a * m.d - m.b * m.c) < 1e-12f; }

}  // namespace engine
