#pragma once
// Builds the frame's draw list from the world: the active roots in order, each subtree depth
// first (parents before children, later siblings on top), CanvasGroup alpha multiplied down.
// Layout groups are applied first (unless they already ran this frame). Fully transparent items
// are left out, and so is everything below a CanvasGroup whose alpha makes it invisible.
#include "engine/gfx/draw_list.h"

namespace engine {

class World;

void BuildDrawList(World& world, DrawList& out);

}  // namespace engine
