#include "engine/ui/graphic.h"

namespace engine {

void Graphic::DescribeFields(FieldList& f) {
  f.Add("color", color);
  f.Add("material", material);
  f.Add("raycastTarget", raycastTarget);
}

Color Graphic::FinalColor(float groupAlpha) const {
  Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
  if (material) {
    const Color& m = material->color;
    c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
  }
  return c;
}

void Graphic::WriteColourState(DrawState& state) const {
  for (const Color& c : {color, tint, material ? material->color : Color::White()})
    for (float v : {c.r, c.g, c.b, c.a}) state.Add(v);
  state.Add(material.get());
}

void Graphic::WritePictureState(DrawState& state, const PicturePtr& picture) {
  state.Add(picture.get());
  if (!picture) return;
  state.Add(picture->width());
  state.Add(picture->height());
  state.Add(picture->filterMode);
}

}  // namespace engine
