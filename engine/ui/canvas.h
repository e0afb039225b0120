#pragma once
// The canvas the UI is laid out on. Screens are designed for 768 x 1248 units. The runtime picks
// the one scale that makes that design fit the window whole, scale = min(windowW / 768,
// windowH / 1248), and the canvas is the whole window in units: windowW / scale by
// windowH / scale. So one side is 768 or 1248 and the other one that or more; a window of the
// design's shape shows exactly 768 x 1248. Root objects lay out against the canvas (origin at
// its lower-left corner, Canvas::size() in rect_transform.h), the design area sits centred in
// it, and whatever is drawn around the design area shows (the letterbox bars cover it).
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"

namespace engine {

namespace Canvas {
inline constexpr Vec2 kDesignSize = kCanvasSize;
// The design area on the canvas, centred.
Rect DesignArea();
// A point of the design area given from its top-left corner, y growing downwards (scripts), on
// the canvas.
Vec2 DesignPointToCanvas(Vec2 topLeftPoint);
}  // namespace Canvas

}  // namespace engine
