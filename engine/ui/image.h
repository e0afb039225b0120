#pragma once
// An image: a solid colour, or a picture tinted by the colour. Simple images stretch the picture
// over the rect (optionally keeping its aspect), sliced images keep a 9-slice border, filled
// images show only fillAmount of the picture (horizontal, vertical or radial fill).
//
// Scene fields (enums as integers):
//   "color", "material", "raycastTarget"   from Graphic
//   "sprite": picture file under the assets folder (in code: SetSprite with any picture)
//   "spriteRect": [x, y, w, h] pixel part of the picture (default: all of it)
//   "imageType": 0 simple, 1 sliced, 3 filled (in a scene file "type" names the component)
//   "fillMethod": 0 horizontal, 1 vertical, 4 radial 360
//   "fillOrigin": horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
//                 radial 0 bottom, 1 right, 2 top, 3 left
//   "fillAmount" 0..1, "fillClockwise", "preserveAspect"
//   "border": [left, bottom, right, top] of the 9-slice, in picture pixels = canvas units
#include <utility>

#include "engine/gfx/picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_values.h"

namespace engine {

class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

  FloatRect spriteRect;  // pixels of the picture shown; empty: all of it
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  SpriteBorder border;

  // The picture shown; nullptr: a solid colour.
  const PicturePtr& sprite() const { return sprite_; }
  void SetSprite(PicturePtr picture, FloatRect part = {}) {
    sprite_ = std::move(picture);
    spriteRect = part;
  }
  // Sizes the rect to the picture's (part's) pixel size.
  void SetNativeSize();

  void DescribeFields(FieldList& fields) override;
  // A border belongs to a sliced picture: on a simple one it would be stretched instead.
  std::string FieldProblem() const override;
  void Populate(DrawContext& context) override;
  bool WriteDrawState(DrawState& state) const override;

 private:
  void AddSimple(DrawContext& c, const PicturePtr& pic, Color color);
  void AddSliced(DrawContext& c, const PicturePtr& pic, Color color);
  void AddFilled(DrawContext& c, const PicturePtr& pic, Color color);
  Rect SpriteUv(const Picture& pic) const;

  PicturePtr sprite_;
};

}  // namespace engine
