#pragma once
// How the canvas fills the window: one scale for both axes, the one that makes the 768 x 1248
// design fit whole; the canvas is then the whole window in units (engine/ui/canvas.h), so one
// of its sides is the design's and the other one that or more.
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"

namespace engine {

struct CanvasFit {
  int pixelWidth = 0, pixelHeight = 0;  // drawable size in real pixels (high-DPI aware)
  float scale = 1;                      // pixels per canvas unit
  Vec2 canvasSize = kCanvasSize;        // units

  // Pixels are counted from the window's top-left corner, y down; canvas units from the
  // canvas's bottom-left corner, y up.
  Vec2 PixelToCanvas(Vec2 pixel) const { return {pixel.x / scale, canvasSize.y - pixel.y / scale}; }
  Vec2 CanvasToPixel(Vec2 canvas) const { return {canvas.x * scale, (canvasSize.y - canvas.y) * scale}; }
};

CanvasFit FitCanvas(int pixelWidth, int pixelHeight);

// The smallest window, in points: at 480 x 780 (scale 0.625) every label and clue number of the
// game is at least 12 px tall; a smaller window, in either direction, would shrink them below that.
inline constexpr int kMinWindowWidth = 480;
inline constexpr int kMinWindowHeight = 780;

// The smallest window on a display whose usable area, less the window's frame, is this large:
// the readable size, or what fits when the display is smaller, since a window taller than its
// screen would be worse than smaller text.
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize MinimumWindowSize(int usableWidth, int usableHeight);

}  // namespace engine
