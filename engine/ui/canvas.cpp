#include "engine/ui/canvas.h"

namespace engine {

namespace {
Vec2 canvasSize = Canvas::kDesignSize;
}

Vec2 Canvas::size() { return canvasSize; }
void Canvas::SetSize(Vec2 size) { canvasSize = size; }

}  // namespace engine
