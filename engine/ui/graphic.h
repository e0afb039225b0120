#pragma once
// Base of everything the UI draws: a colour, an optional shared material, and whether the
// element catches the pointer. Drawing order is the tree order (parents first, later siblings on
// top); BuildDrawList walks the tree and asks each graphic to append its items.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/gfx/draw_list.h"
#include "engine/ui/draw_state.h"
#include "engine/ui/material.h"

namespace engine {

// What a graphic needs to draw itself this frame.
struct DrawContext {
  DrawList& list;
  Affine2 toCanvas;  // the object's own space (relative to its pivot) -> canvas
  Rect rect;         // the object's rect in its own space
  float groupAlpha;  // product of the enclosing CanvasGroups' alpha
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  MaterialPtr material;         // optional; its colour multiplies in
  bool raycastTarget = true;    // catches pointer events (see PointerInput)
  Color tint = Color::White();  // set by a Button on its target graphic; not serialised

  void DescribeFields(FieldList& fields) override;  // color, material, raycastTarget

  // color x material x tint, with the groups' alpha multiplied into a.
  Color FinalColor(float groupAlpha) const;
  // Appends this frame's items.
  virtual void Populate(DrawContext& context) = 0;
  // Writes everything Populate reads besides the context; false when the graphic cannot tell
  // (its items are then made again on every frame and compared).
  virtual bool WriteDrawState(DrawState& /*state*/) const { return false; }
  // Whether a point in the object's own space hits this graphic (default: inside the rect).
  virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

 protected:
  // What FinalColor reads: colour, tint and the material's colour.
  void WriteColourState(DrawState& state) const;
  // A picture as the items show it: which one, its size and its sampling.
  static void WritePictureState(DrawState& state, const PicturePtr& picture);
};

}  // namespace engine
