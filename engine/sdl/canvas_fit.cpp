#include "engine/sdl/canvas_fit.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {

CanvasFit FitCanvas(int pixelWidth, int pixelHeight) {
  CanvasFit fit;
  // A minimised window reports zero; keep a usable one-pixel drawable rather than divide by zero.
  fit.pixelWidth = std::max(pixelWidth, 1);
  fit.pixelHeight = std::max(pixelHeight, 1);
  const Vec2 design = Canvas::kDesignSize;
  float w = static_cast<float>(fit.pixelWidth), h = static_cast<float>(fit.pixelHeight);
  float byWidth = w / design.x, byHeight = h / design.y;
  fit.scale = std::min(byWidth, byHeight);
  // The side that sets the scale is the design's exactly; the other shows what the window adds.
  fit.canvasSize = byWidth <= byHeight ? Vec2{design.x, h / fit.scale} : Vec2{w / fit.scale, design.y};
  return fit;
}

WindowSize MinimumWindowSize(int usableWidth, int usableHeight) {
  return {std::clamp(usableWidth, 1, kMinWindowWidth), std::clamp(usableHeight, 1, kMinWindowHeight)};
}

}  // namespace engine
