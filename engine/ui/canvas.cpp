/*
 * Centres the design area on the canvas and converts its y-down points to y-up canvas points.
 */
#include "engine/ui/canvas.h"

namespace engine {

Rect Canvas::DesignArea() {
  Vec2 margin = (size() - kDesignSize) / 2;
  return {margin.x, margin.y, kDesignSize.x, kDesignSize.y};
}

Vec2 Canvas::DesignPointToCanvas(Vec2 p) {
  Rect area = DesignArea();
  return {area.x + p.x, area.yMax() - p.y};
}

}  // namespace engine
