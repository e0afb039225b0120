#pragma once
// Builds the frame's draw list from the world: the active roots in order, each subtree depth
// first (parents before children, later siblings on top), CanvasGroup alpha multiplied down.
// Layout groups are applied first. Fully transparent items are left out.
#include "engine/gfx/draw_list.h"

namespace engine {

class World;

void BuildDrawList(World& world, DrawList& out);

}  // namespace engine
