#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::DescribeFields(FieldList& f) {
  LayoutGroup::DescribeFields(f);
  f.Add("cellSize", cellSize);
  f.Add("spacing", spacing);
  f.Add("startCorner", startCorner);
  f.Add("startAxis", startAxis);
  f.Add("constraint", constraint);
  f.Add("constraintCount", constraintCount);
}

void GridLayoutGroup::ApplyLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Rect rect = rectTransform().rect();
  int fixed = std::max(1, constraintCount);
  int countX, countY;
  if (constraint == Constraint::FixedColumnCount) {
    countX = fixed;
    countY = (n + fixed - 1) / fixed;
  } else if (constraint == Constraint::FixedRowCount) {
    countY = fixed;
    countX = (n + fixed - 1) / fixed;
  } else {
    auto fit = [](float space, float cell, float gap) {
      return cell + gap > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap)))) : 1;
    };
    countX = fit(rect.width - padding.left - padding.right, cellSize.x, spacing.x);
    countY = fit(rect.height - padding.top - padding.bottom, cellSize.y, spacing.y);
  }
  bool horizontal = startAxis == StartAxis::Horizontal;
  int perMainAxis = horizontal ? countX : countY;
  int lines = (n + perMainAxis - 1) / perMainAxis;
  int shownX = horizontal ? std::clamp(countX, 1, n) : std::clamp(countX, 1, lines);
  int shownY = horizontal ? std::clamp(countY, 1, lines) : std::clamp(countY, 1, n);
  float requiredX = shownX * cellSize.x + (shownX - 1) * spacing.x;
  float requiredY = shownY * cellSize.y + (shownY - 1) * spacing.y;
  float startX =
      padding.left + (rect.width - requiredX - padding.left - padding.right) * AnchorFractionX(childAlignment);
  float startY =
      padding.top + (rect.height - requiredY - padding.top - padding.bottom) * AnchorFractionY(childAlignment);
  bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = horizontal ? i % perMainAxis : i / perMainAxis;
    int y = horizontal ? i / perMainAxis : i % perMainAxis;
    if (fromRight) x = shownX - 1 - x;
    if (fromBottom) y = shownY - 1 - y;
    PlaceChild(*children[i], startX + (cellSize.x + spacing.x) * x, startY + (cellSize.y + spacing.y) * y, cellSize);
  }
}

ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

}  // namespace engine
