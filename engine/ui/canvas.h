#pragma once
// The canvas the UI is laid out on. Screens are designed for 768 x 1248 units; a window of
// another shape shows more of the canvas than that around the design area (the letterbox bars
// cover the excess). The runtime tells the canvas the size it shows, in units, through SetSize;
// layout code such as the letterbox bars reads it from size().
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"

namespace engine {

namespace Canvas {
inline constexpr Vec2 kDesignSize = kCanvasSize;  // what root objects lay out against
Vec2 size();  // the design size unless the runtime set another
void SetSize(Vec2 size);
}  // namespace Canvas

}  // namespace engine
