#include "engine/sdl/canvas_fit.h"

#include <algorithm>

namespace engine {

CanvasFit FitCanvas(int pixelWidth, int pixelHeight, Vec2 canvas) {
  CanvasFit fit;
  // A minimised window reports zero; keep a usable one-pixel drawable rather than divide by zero.
  fit.pixelWidth = std::max(pixelWidth, 1);
  fit.pixelHeight = std::max(pixelHeight, 1);
  fit.canvasSize = canvas;
  fit.scale = std::min(fit.pixelWidth / canvas.x, fit.pixelHeight / canvas.y);
  fit.offset = {(fit.pixelWidth - canvas.x * fit.scale) / 2, (fit.pixelHeight - canvas.y * fit.scale) / 2};
  return fit;
}

}  // namespace engine
