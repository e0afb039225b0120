#pragma once
// How the design canvas (768 x 1248 units, y up) sits in the window: one scale for both axes,
// chosen so the canvas fits whole, centred; the margin left over on one axis is where the
// game's letterbox bars go.
#include "engine/core/math.h"

namespace engine {

inline constexpr Vec2 kDesignCanvas{768, 1248};

struct CanvasFit {
  int pixelWidth = 0, pixelHeight = 0;  // drawable size in real pixels (high-DPI aware)
  float scale = 1;                      // pixels per canvas unit
  Vec2 offset;                          // pixel position of the canvas's top-left corner
  Vec2 canvasSize = kDesignCanvas;

  // Pixels are counted from the window's top-left corner, y down; canvas units from the
  // canvas's bottom-left corner, y up. Points in the margin fall outside the canvas rect.
  Vec2 PixelToCanvas(Vec2 pixel) const {
    return {(pixel.x - offset.x) / scale, canvasSize.y - (pixel.y - offset.y) / scale};
  }
  Vec2 CanvasToPixel(Vec2 canvas) const {
    return {offset.x + canvas.x * scale, offset.y + (canvasSize.y - canvas.y) * scale};
  }
  // A point given from the canvas's top-left corner with y growing downwards (scripts).
  Vec2 TopLeftToCanvas(Vec2 p) const { return {p.x, canvasSize.y - p.y}; }
};

CanvasFit FitCanvas(int pixelWidth, int pixelHeight, Vec2 canvas = kDesignCanvas);

}  // namespace engine
