/*
 * Derives rectangles, positions and transforms from anchors, pivot, offsets, scale and rotation.
 * Nothing derived is cached: queries climb the parent chain to the canvas, so a changed parent or
 * canvas size shows in the next call. The setters run the same formulas backwards and store
 * anchoredPosition or sizeDelta, so their effect depends on the anchors, pivot and parent at that
 * moment.
 */
#include "engine/core/rect_transform.h"

#include <numbers>

#include "engine/core/game_object.h"

namespace engine {

namespace {
Vec2 canvasSize = kCanvasSize;
float canvasPixelsPerUnit = 1;

// Roots measure against the canvas; their "parent pivot" is the canvas's lower-left corner.
Rect ParentRect(const RectTransform& t) {
  if (const RectTransform* p = t.parent()) return p->rect();
  return {0, 0, canvasSize.x, canvasSize.y};
}

Affine2 ParentToCanvas(const RectTransform& t) {
  // The recursion ends at a root, whose parent space is the canvas itself.
  if (const RectTransform* p = t.parent()) return p->LocalToCanvas();
  return {};
}

// Anchor reference point in the parent's space: between the anchors, weighted by the pivot.
Vec2 AnchorReference(const RectTransform& t, const Rect& parent) {
  // With a parent from 0 to 1000, anchors 0.2 and 0.6 and pivot 0.5, the reference lies at 1000 *
  // 0.4 = 400.
  return {parent.x + parent.width * Lerp(t.anchorMin.x, t.anchorMax.x, t.pivot.x),
          parent.y + parent.height * Lerp(t.anchorMin.y, t.anchorMax.y, t.pivot.y)};
}
}  // namespace

Vec2 Canvas::size() { return canvasSize; }
float Canvas::pixelsPerUnit() { return canvasPixelsPerUnit; }
// Zero, negative and NaN inputs all become 1, so the stored value stays positive.
void Canvas::SetPixelsPerUnit(float pixels) { canvasPixelsPerUnit = pixels > 0 ? pixels : 1; }
void Canvas::SetSize(Vec2 size) { canvasSize = size; }

RectTransform* RectTransform::parent() const {
  // A transform without an owner is treated as a root.
  GameObject* p = owner_ ? owner_->parent() : nullptr;
  return p ? &p->rectTransform() : nullptr;
}

Rect RectTransform::rect() const {
  Rect parent = ParentRect(*this);
  // Anchors that coincide make sizeDelta the size itself. Anchors 0 and 1 in an 800 wide parent
  // with sizeDelta -20 give 780.
  float w = sizeDelta.x + (anchorMax.x - anchorMin.x) * parent.width;
  float h = sizeDelta.y + (anchorMax.y - anchorMin.y) * parent.height;
  // The origin of local space is the pivot, so a width of 780 with pivot 0.5 starts at x = -390.
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::localPosition() const { return AnchorReference(*this, ParentRect(*this)) + anchoredPosition; }

// Changing the anchors or pivot afterwards moves the object again, since only the offset is
// stored.
void RectTransform::SetLocalPosition(Vec2 p) { anchoredPosition = p - AnchorReference(*this, ParentRect(*this)); }

Vec2 RectTransform::position() const { return ParentToCanvas(*this).Apply(localPosition()); }

void RectTransform::SetPosition(Vec2 canvasPoint) {
  // The canvas point is first brought into the parent's space, where local positions are measured.
  SetLocalPosition(ParentToCanvas(*this).Inverse().Apply(canvasPoint));
}

// Solves rect() for sizeDelta on one axis and leaves the other alone. The size is in local units,
// before any scale.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect parent = ParentRect(*this);
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.width;
  else
    sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.height;
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

Affine2 RectTransform::LocalToCanvas() const {
  // The orthographic view of the rotation (z first, then x, then y) and the scale: a tilt
  // about x or y alone squashes by its cosine, z alone turns in the plane.
  constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
  float cx = std::cos(localEulerAngles.x * toRad), sx = std::sin(localEulerAngles.x * toRad);
  float cy = std::cos(localEulerAngles.y * toRad), sy = std::sin(localEulerAngles.y * toRad);
  float cz = std::cos(localEulerAngles.z * toRad), sz = std::sin(localEulerAngles.z * toRad);
  Vec2 p = localPosition();
  // Each scale factor multiplies a whole column, so scaling happens before rotation. With z = 90
  // and no tilt or scaling, (1, 0) maps to (0, 1), a counter-clockwise turn.
  Affine2 local{(cy * cz + sy * sx * sz) * localScale.x,
                cx * sz * localScale.x,
                (-cy * sz + sy * sx * cz) * localScale.y,
                cx * cz * localScale.y,
                p.x,
                p.y};
  // The local step applies first, then the ancestors from the nearest outwards.
  return ParentToCanvas(*this) * local;
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const { return LocalToCanvas().Inverse().Apply(canvasPoint); }

void RectTransform::GetCanvasCorners(Vec2 out[4]) const {
  Rect r = rect();
  Affine2 m = LocalToCanvas();
  // Corners run lower left, upper left, upper right, lower right in local space. Rotation or
  // negative scale can place them elsewhere on the canvas.
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.yMax()});
  out[2] = m.Apply({r.xMax(), r.yMax()});
  out[3] = m.Apply({r.xMax(), r.y});
}

}  // namespace engine
