#pragma once
// Shows a picture as it is (a texture made in code, or a file), with a uv rect choosing the part.
// Scene fields: "texture" (picture file under the assets folder), "uvRect" [x, y, w, h] in 0..1,
// and Graphic's "color", "material", "raycastTarget".
#include <string>

#include "engine/gfx/picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_values.h"

namespace engine {

class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)
 public:
  std::string textureFile;
  FloatRect uvRect{0, 0, 1, 1};

  const PicturePtr& texture();
  void SetTexture(PicturePtr picture);  // forgets textureFile

  void DescribeFields(FieldList& fields) override;
  void Populate(DrawContext& context) override;

 private:
  PicturePtr texture_;
  std::string loadedFile_;
};

}  // namespace engine
