/*
 * Derives a child's rect and canvas transform from its parent's finished RectSpace, so parents
 * must be computed before their children.
 */
#include "engine/ui/rect_space.h"

#include <cmath>
#include <numbers>

namespace engine {

RectSpace ChildSpace(const RectTransform& t, const RectSpace& parent) {
  const Rect& pr = parent.rect;
  // With anchors 0 and 1 in a parent 200 wide, a sizeDelta of -20 gives 180.
  float w = t.sizeDelta.x + (t.anchorMax.x - t.anchorMin.x) * pr.width;
  float h = t.sizeDelta.y + (t.anchorMax.y - t.anchorMin.y) * pr.height;
  Vec2 p{pr.x + pr.width * Lerp(t.anchorMin.x, t.anchorMax.x, t.pivot.x) + t.anchoredPosition.x,
         pr.y + pr.height * Lerp(t.anchorMin.y, t.anchorMax.y, t.pivot.y) + t.anchoredPosition.y};
  const Vec3& e = t.localEulerAngles;
  const Vec3& s = t.localScale;
  Affine2 local{s.x, 0, 0, s.y, p.x, p.y};
  if (e.x != 0 || e.y != 0 || e.z != 0) {
    // Same projection of the rotation as RectTransform::LocalToCanvas.
    constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
    float cx = std::cos(e.x * toRad), sx = std::sin(e.x * toRad);
    float cy = std::cos(e.y * toRad), sy = std::sin(e.y * toRad);
    float cz = std::cos(e.z * toRad), sz = std::sin(e.z * toRad);
    local = {(cy * cz + sy * sx * sz) * s.x, cx * sz * s.x, (-cy * sz + sy * sx * cz) * s.y, cx * cz * s.y, p.x, p.y};
  }
  // The rect starts at minus pivot times size, which puts the pivot at (0, 0), the point that
  // local scales and rotates about.
  return {{-t.pivot.x * w, -t.pivot.y * h, w, h}, parent.toCanvas * local};
}

}  // namespace engine
