#pragma once
// Shows a picture as it is (a texture made in code, or a file), with a uv rect choosing the part.
// Scene fields: "texture" (picture file under the assets folder; in code SetTexture),
// "uvRect" [x, y, w, h] in 0..1,
// and Graphic's "color", "material", "raycastTarget".
#include <utility>

#include "engine/gfx/picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_values.h"

namespace engine {

class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)
 public:
  FloatRect uvRect{0, 0, 1, 1};

  const PicturePtr& texture() const { return texture_; }
  void SetTexture(PicturePtr picture) { texture_ = std::move(picture); }

  void DescribeFields(FieldList& fields) override;
  void Populate(DrawContext& context) override;
  bool WriteDrawState(DrawState& state) const override;

 private:
  PicturePtr texture_;
};

}  // namespace engine
