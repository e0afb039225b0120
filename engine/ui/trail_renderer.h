#pragma once
// A trail: records the object's canvas position while emitting and draws a strip through the
// recent positions, widest and most opaque at the object, fading out over `time` seconds.
// Hiding the object clears the trail. Scene fields: "time", "startWidth", "endWidth",
// "startColor", "endColor", "minVertexDistance", "emitting", and Graphic's "color", "material".
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class TrailRenderer : public Graphic {
  ENGINE_COMPONENT(TrailRenderer)
 public:
  TrailRenderer() { raycastTarget = false; }

  float time = 0.5f;
  float startWidth = 10;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  float minVertexDistance = 2;
  bool emitting = true;

  void Clear();
  int positionCount() const { return static_cast<int>(points_.size()); }

  void DescribeFields(FieldList& fields) override;
  void OnDisable() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return !points_.empty(); }  // points age away
  void Populate(DrawContext& context) override;

 private:
  struct Point {
    Vec2 position;
    float born;
  };
  std::vector<Point> points_;  // oldest first
};

}  // namespace engine
