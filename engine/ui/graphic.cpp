/*
 * Works out a graphic's drawn colour, and records the colour and picture values behind its items
 * as bytes that DrawListBuilder compares between frames.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::DescribeFields(FieldList& f) {
  f.Add("color", color);
  f.Add("material", material);
  f.Add("raycastTarget", raycastTarget);
}

Color Graphic::FinalColor(float groupAlpha) const {
  // With color.a 1, tint.a 0.502 and groupAlpha 0.5, alpha is 0.251 before the material.
  Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
  if (material) {
    const Color& m = material->color;
    c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
  }
  return c;
}

// Must cover whatever FinalColor reads besides groupAlpha, or the kept draw list would go on
// showing the old colour.
void Graphic::WriteColourState(DrawState& state) const {
  struct {
    Color color, tint, materialColor;
    const Material* material;
  } values{color, tint, material ? material->color : Color::White(), material.get()};
  state.Add(values);
}

void Graphic::WritePictureState(DrawState& state, const PicturePtr& picture) {
  struct {
    const Picture* picture;
    // The fourth int fills 16 bytes, so no padding follows where pointers take 8.
    int width, height, filter, unused;
  } values{picture.get(), 0, 0, 0, 0};
  if (picture) {
    values.width = picture->width();
    values.height = picture->height();
    values.filter = static_cast<int>(picture->filterMode);
  }
  state.Add(values);
}

}  // namespace engine
