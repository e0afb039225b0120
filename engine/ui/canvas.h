#pragma once
// The canvas the UI is laid out on. Screens are designed for 768 x 1248 units; a window of
// another shape may show more of the canvas than that (the letterbox bars cover the excess), and
// the runtime tells the canvas its full size here.
#include "engine/core/math.h"

namespace engine {

namespace Canvas {
inline constexpr Vec2 kDesignSize{768, 1248};
Vec2 size();  // the design size unless the runtime set another
void SetSize(Vec2 size);
}  // namespace Canvas

}  // namespace engine
