#pragma once
// Hit tests of a grid by arithmetic: an object whose GridLayoutGroup places its children carries
// this, and the pointer's raycast then tests only the cells at the point instead of every cell.
// The object promises what arithmetic can't see: whatever in a cell catches the pointer stays
// inside the cell. The rest is checked on every call: when a cell is not where the layout puts
// it (moved, turned, scaled, added or reordered since the layout's last pass), or the layout is
// off, the grid can't tell and every child is tested as usual.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/ui/rect_space.h"

namespace engine {

class GridHitTest : public Component {
  ENGINE_COMPONENT(GridHitTest)
 public:
  void DescribeFields(FieldList&) override {}

  // The children that can catch canvasPoint, in drawing order, given the object's own space;
  // false when the grid can't tell.
  bool CellsAt(Vec2 canvasPoint, const RectSpace& space, std::vector<GameObject*>& cells) const;
  // The same cells as their places among the active children (ascending).
  bool CellIndicesAt(Vec2 canvasPoint, const RectSpace& space, std::vector<int>& indices) const;
};

}  // namespace engine
