/*
 * Arranges children in a grid of equal cells. Arrange derives columns, rows and the start offset
 * from the child count and the rect, CellCorner turns an index into a corner, and ApplyLayout
 * places each child there. IndexAt is the inverse of CellOf, and HoldsCells compares the children
 * with the same corners, so a change to the placement must be carried through all of them.
 */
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

GridLayoutGroup::Arrangement GridLayoutGroup::Arrange(int n, const Rect& rect) const {
  Arrangement a;
  a.count = n;
  if (n == 0) return a;
  int fixed = std::max(1, constraintCount);
  int countX, countY;
  if (constraint == Constraint::FixedColumnCount) {
    countX = fixed;
    // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
    countY = (n + fixed - 1) / fixed;
  } else if (constraint == Constraint::FixedRowCount) {
    countY = fixed;
    countX = (n + fixed - 1) / fixed;
  } else {
    // One gap is added to the space because k cells have only k - 1 gaps: 320 units with cells of
    // 100 and gaps of 10 hold 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that just
    // fits.
    auto fit = [](float space, float cell, float gap) {
      return cell + gap > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap)))) : 1;
    };
    countX = fit(rect.width - padding.left - padding.right, cellSize.x, spacing.x);
    countY = fit(rect.height - padding.top - padding.bottom, cellSize.y, spacing.y);
  }
  a.horizontal = startAxis == StartAxis::Horizontal;
  a.perLine = a.horizontal ? countX : countY;
  int lines = (n + a.perLine - 1) / a.perLine;
  // Limited to what the cells can fill, so that alignment moves the used block: 3 cells in a line
  // with room for 5 give 3 columns.
  a.columns = a.horizontal ? std::clamp(countX, 1, n) : std::clamp(countX, 1, lines);
  a.rows = a.horizontal ? std::clamp(countY, 1, lines) : std::clamp(countY, 1, n);
  float requiredX = a.columns * cellSize.x + (a.columns - 1) * spacing.x;
  float requiredY = a.rows * cellSize.y + (a.rows - 1) * spacing.y;
  a.start = {padding.left + (rect.width - requiredX - padding.left - padding.right) * AnchorFractionX(childAlignment),
             padding.top + (rect.height - requiredY - padding.top - padding.bottom) * AnchorFractionY(childAlignment)};
  a.fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  a.fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  return a;
}

int GridLayoutGroup::Arrangement::IndexAt(int column, int row) const {
  if (column < 0 || column >= columns || row < 0 || row >= rows) return -1;
  if (fromRight) column = columns - 1 - column;
  if (fromBottom) row = rows - 1 - row;
  int along = horizontal ? column : row, line = horizontal ? row : column;
  int index = line * perLine + along;
  // The last line may be short: 7 cells at 3 per line leave indices 7 and 8 without a cell.
  return index < count ? index : -1;
}

bool GridLayoutGroup::HoldsCells(const std::vector<RectTransform*>& cells, const Arrangement& a) const {
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const RectTransform& cell = *cells[i];
    Vec2 corner = CellCorner(a, i);
    const Vec3& s = cell.localScale;
    const Vec3& e = cell.localEulerAngles;
    // Compared exactly, so any shift of a child makes the whole check fail.
    if (cell.anchorMin != Vec2{0, 1} || cell.anchorMax != Vec2{0, 1} || cell.sizeDelta != cellSize ||
        cell.anchoredPosition != PlacedPosition(cell, corner.x, corner.y, cellSize) || s.x != 1 || s.y != 1 ||
        e.x != 0 || e.y != 0 || e.z != 0)
      return false;
  }
  return true;
}

void GridLayoutGroup::ApplyLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Arrangement a = Arrange(n, rectTransform().rect());
  for (int i = 0; i < n; ++i) {
    Vec2 corner = CellCorner(a, i);
    PlaceChild(*children[i], corner.x, corner.y, cellSize);
  }
}

ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

}  // namespace engine
