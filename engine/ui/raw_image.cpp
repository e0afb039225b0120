/*
 * Draws one textured quad over the object's rect, with the corners carried into canvas space, and
 * reports the colour, texture and uv values its look depends on.
 */
#include "engine/ui/raw_image.h"

namespace engine {

void RawImage::DescribeFields(FieldList& f) {
  Graphic::DescribeFields(f);
  f.Add("texture", texture_);
  f.Add("uvRect", uvRect);
}

bool RawImage::WriteDrawState(DrawState& s) const {
  WriteColourState(s);
  WritePictureState(s, texture_);
  s.Add(uvRect);
  return true;
}

void RawImage::Populate(DrawContext& c) {
  Color color = FinalColor(c.groupAlpha);
  if (color.a <= 0) return;
  const Rect& r = c.rect;
  // Corners run lower left, upper left, upper right, lower right, since y points up.
  Vec2 corners[4] = {c.toCanvas.Apply({r.x, r.y}), c.toCanvas.Apply({r.x, r.yMax()}),
                     c.toCanvas.Apply({r.xMax(), r.yMax()}), c.toCanvas.Apply({r.xMax(), r.y})};
  c.list.AddQuad(corners, color, texture_, uvRect.ToRect()).source = gameObject();
}

ENGINE_REGISTER_COMPONENT(RawImage);

}  // namespace engine
