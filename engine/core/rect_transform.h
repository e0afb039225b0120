#pragma once
// Rectangle layout of one object on the canvas (units, y grows upwards). The rect of an object
// follows its parent's rect through anchors, pivot, anchored position and size delta, as in the
// usual UI engines; root objects follow the canvas (engine/ui/canvas.h tells how big it is).
#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class Axis { Horizontal, Vertical };

// The design canvas: screens are made for 768 x 1248 units.
inline constexpr Vec2 kCanvasSize{768, 1248};

namespace Canvas {
// Root objects lay out against the rect (0, 0, size().x, size().y): the design canvas until the
// runtime sets the size its window shows.
Vec2 size();
void SetSize(Vec2 size);
// Window pixels per canvas unit (1 without a window), so thin strokes can stay a pixel wide.
float pixelsPerUnit();
void SetPixelsPerUnit(float pixels);
}  // namespace Canvas

class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : owner_(owner) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // pivot relative to the anchor reference point
  Vec2 sizeDelta{100, 100};     // size minus the anchors' span of the parent rect
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles{0, 0, 0};  // degrees; x and y tilt (drawn as a squash), z turns

  // The rect in this object's own space, relative to its pivot (x = -pivot.x * width, ...).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }

  // Pivot position relative to the parent's pivot, in the parent's space.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 p);
  // Pivot position on the canvas.
  Vec2 position() const;
  void SetPosition(Vec2 canvasPoint);

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vec2 size);  // both axes, keeping anchors

  // Own space (relative to pivot) to canvas, including scale and rotation of all ancestors.
  Affine2 LocalToCanvas() const;
  Vec2 CanvasToLocal(Vec2 canvasPoint) const;
  // Four corners on the canvas: bottom-left, top-left, top-right, bottom-right.
  void GetCanvasCorners(Vec2 out[4]) const;

  GameObject* gameObject() const { return owner_; }
  RectTransform* parent() const;

 private:
  GameObject* owner_;
};

}  // namespace engine
