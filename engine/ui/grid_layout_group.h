#pragma once
// Grid of equal cells. Scene fields: "cellSize", "spacing", "startCorner" (0 upper left,
// 1 upper right, 2 lower left, 3 lower right), "startAxis" (0 horizontal, 1 vertical),
// "constraint" (0 flexible, 1 fixed column count, 2 fixed row count), "constraintCount",
// and LayoutGroup's "padding", "childAlignment".
#include "engine/core/math.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class StartAxis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Where the layout puts `count` cells in the group's rect: columns count from the left and
  // rows from the top as shown, whatever the start corner.
  struct Arrangement {
    int count = 0;
    int perLine = 1;  // cells along the start axis before the next line
    int columns = 1, rows = 1;
    Vec2 start;  // the first column's left and the first row's top, from the rect's top-left corner
    bool horizontal = true, fromRight = false, fromBottom = false;

    void CellOf(int index, int& column, int& row) const {
      column = horizontal ? index % perLine : index / perLine;
      row = horizontal ? index / perLine : index % perLine;
      if (fromRight) column = columns - 1 - column;
      if (fromBottom) row = rows - 1 - row;
    }
    int IndexAt(int column, int row) const;  // -1 when no cell is there
  };
  Arrangement Arrange(int count, const Rect& rect) const;
  // The top-left corner of cell `index`, right and down from the rect's top-left corner.
  Vec2 CellCorner(const Arrangement& arrangement, int index) const {
    int column, row;
    arrangement.CellOf(index, column, row);
    return {arrangement.start.x + (cellSize.x + spacing.x) * column,
            arrangement.start.y + (cellSize.y + spacing.y) * row};
  }
  // Gives child the anchors, size and position ApplyLayout gives cell `index` of the arrangement,
  // for a graphic that draws its cells itself from one pattern.
  void PlaceCell(RectTransform& child, const Arrangement& arrangement, int index) const {
    Vec2 corner = CellCorner(arrangement, index);
    PlaceChild(child, corner.x, corner.y, cellSize);
  }
  // Whether every one of cells (LayoutChildren) sits, upright and unscaled, where ApplyLayout
  // puts it in that arrangement.
  bool HoldsCells(const std::vector<RectTransform*>& cells, const Arrangement& arrangement) const;

  void ApplyLayout() override;
  void DescribeFields(FieldList& fields) override;
};

}  // namespace engine
