#include "engine/ui/grid_hit_test.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/grid_layout_group.h"

namespace engine {

bool GridHitTest::CellsAt(Vec2 p, const RectSpace& space, std::vector<GameObject*>& cells) const {
  std::vector<int> indices;
  if (!CellIndicesAt(p, space, indices)) return false;
  std::vector<RectTransform*> children = GetComponent<GridLayoutGroup>()->LayoutChildren();
  cells.clear();
  for (int index : indices) cells.push_back(children[index]->gameObject());
  return true;
}

bool GridHitTest::CellIndicesAt(Vec2 p, const RectSpace& space, std::vector<int>& hit) const {
  auto* grid = GetComponent<GridLayoutGroup>();
  if (!grid || Degenerate(space.toCanvas)) return false;
  Vec2 size = grid->cellSize, step = size + grid->spacing;
  if (size.x <= 0 || size.y <= 0 || step.x <= 0 || step.y <= 0) return false;
  std::vector<RectTransform*> children = grid->LayoutChildren();
  int n = static_cast<int>(children.size());
  GridLayoutGroup::Arrangement arrangement = grid->Arrange(n, rectTransform().rect());
  if (!grid->HoldsCells(children, arrangement)) return false;

  // Right of the first column's left edge and down from the first row's top edge. Each cell is
  // tested later in its own space, whose rounding differs a little: a cell within the margin of
  // the point counts too.
  Vec2 local = space.toCanvas.Inverse().Apply(p);
  float right = local.x - space.rect.x - arrangement.start.x;
  float down = space.rect.yMax() - local.y - arrangement.start.y;
  if (!std::isfinite(right) || !std::isfinite(down)) return false;
  float margin = 0.01f * std::min(size.x, size.y);
  // The lines, first and last, whose cells reach the point.
  auto lines = [margin](float at, float cell, float pitch, int count) {
    float first = std::ceil((at - margin - cell) / pitch), last = std::floor((at + margin) / pitch);
    return std::pair{static_cast<int>(std::clamp(first, 0.0f, float(count))),
                     static_cast<int>(std::clamp(last, -1.0f, float(count - 1)))};
  };
  auto [firstColumn, lastColumn] = lines(right, size.x, step.x, arrangement.columns);
  auto [firstRow, lastRow] = lines(down, size.y, step.y, arrangement.rows);
  hit.clear();
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column)
      if (int index = arrangement.IndexAt(column, row); index >= 0) hit.push_back(index);
  std::sort(hit.begin(), hit.end());
  return true;
}

ENGINE_REGISTER_COMPONENT(GridHitTest);

}  // namespace engine
