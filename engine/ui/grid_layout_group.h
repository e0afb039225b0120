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

  void ApplyLayout() override;
  void DescribeFields(FieldList& fields) override;
};

}  // namespace engine
