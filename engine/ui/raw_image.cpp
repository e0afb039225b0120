#include "engine/ui/raw_image.h"

namespace engine {

const PicturePtr& RawImage::texture() {
  if (textureFile != loadedFile_) {
    loadedFile_ = textureFile;
    texture_ = textureFile.empty() ? nullptr : Pictures::Load(textureFile);
  }
  return texture_;
}

void RawImage::SetTexture(PicturePtr picture) {
  texture_ = std::move(picture);
  textureFile.clear();
  loadedFile_.clear();
}

void RawImage::DescribeFields(FieldList& f) {
  Graphic::DescribeFields(f);
  f.Add("texture", textureFile);
  f.Add("uvRect", uvRect);
}

void RawImage::Populate(DrawContext& c) {
  Color color = FinalColor(c.groupAlpha);
  if (color.a <= 0) return;
  const Rect& r = c.rect;
  Vec2 corners[4] = {c.toCanvas.Apply({r.x, r.y}), c.toCanvas.Apply({r.x, r.yMax()}),
                     c.toCanvas.Apply({r.xMax(), r.yMax()}), c.toCanvas.Apply({r.xMax(), r.y})};
  c.list.AddQuad(corners, color, texture(), uvRect.ToRect()).source = gameObject();
}

ENGINE_REGISTER_COMPONENT(RawImage);

}  // namespace engine
