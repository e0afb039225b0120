/*
 * Checks where the grid and horizontal layout groups put their children, by comparing lower-left
 * corners on the canvas with hand-worked positions. A layout runs either with a world step or
 * through a direct ApplyLayout, and one of the two must follow a change of settings before
 * positions are read. The y axis points up, so rows that start at the top go towards smaller y.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// Reads the corner instead of anchoredPosition, so the expected values do not depend on a child's
// pivot.
Vec2 LowerLeft(GameObject* o) {
  Vec2 c[4];
  o->rectTransform().GetCanvasCorners(c);
  return c[0];
}

// The board spans 100..300 on both axes and cells repeat every 20 + 2 = 22 units. The first one
// therefore has its lower-left corner at x 100 + 5 = 105, y 300 - 5 - 20 = 275.
struct GridFixture {
  World world;
  GameObject* board = uitest::Box("Board", nullptr, 100, 100, 200, 200);
  GridLayoutGroup* grid = board->AddComponent<GridLayoutGroup>();
  std::vector<GameObject*> cells;

  explicit GridFixture(int count) {
    grid->cellSize = {20, 20};
    grid->spacing = {2, 2};
    grid->padding = {5, 0, 5, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    for (int i = 0; i < count; ++i) {
      GameObject* cell = GameObject::Create("Cell" + std::to_string(i), board);
      cell->rectTransform().pivot = {0.5f, 0.5f};  // the layout accounts for any pivot
      cells.push_back(cell);
    }
  }
};

TEST(GridLayout, PlacesActiveCellsRowByRowFromTheUpperLeft) {
  GridFixture f(7);
  f.cells[1]->SetActive(false);  // hidden cells leave no gap
  f.world.Step(1 / 30.0f);       // layouts run with the frame
  std::vector<GameObject*> shown = {f.cells[0], f.cells[2], f.cells[3], f.cells[4], f.cells[5], f.cells[6]};
  for (size_t i = 0; i < shown.size(); ++i) {
    // i / 3 is an integer division and gives the row. For i = 5, column 2 and row 1 give x 105 +
    // 44 = 149 and y 300 - 5 - 22 - 20 = 253.
    Vec2 expected{100 + 5 + 22.0f * (i % 3), 300 - 5 - 22.0f * (i / 3) - 20};
    EXPECT_EQ(LowerLeft(shown[i]), expected) << i;
    EXPECT_EQ(shown[i]->rectTransform().size(), (Vec2{20, 20}));
  }
}

TEST(GridLayout, StartCornerAndChildAlignment) {
  // 4 cells in 3 columns: the block is 64 x 42 inside the 200 x 200 board (padding 5 left/top).
  struct Case {
    // The corner decides which end of the block is filled first; the alignment moves the whole
    // block within the padded board.
    GridLayoutGroup::Corner corner;
    TextAnchor alignment;
    // The free space is 200 - 5 - 64 = 131 across and 200 - 5 - 42 = 153 down. Centring shifts the
    // block by half of each, 65.5 and 76.5, and LowerRight by all of it.
    Vec2 first, last;  // lower-left corners of cells 0 and 3
  } cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, TextAnchor::UpperLeft, {105, 275}, {105, 253}},
      {GridLayoutGroup::Corner::UpperRight, TextAnchor::UpperLeft, {149, 275}, {149, 253}},
      {GridLayoutGroup::Corner::LowerLeft, TextAnchor::UpperLeft, {105, 253}, {105, 275}},
      {GridLayoutGroup::Corner::UpperLeft,
       TextAnchor::MiddleCenter,
       {105 + 65.5f, 277.5f - 79},
       {105 + 65.5f, 255.5f - 79}},
      {GridLayoutGroup::Corner::UpperLeft, TextAnchor::LowerRight, {105 + 131, 275 - 153}, {105 + 131, 253 - 153}},
  };
  for (const Case& c : cases) {
    GridFixture f(4);
    f.grid->startCorner = c.corner;
    f.grid->childAlignment = c.alignment;
    f.grid->ApplyLayout();
    EXPECT_EQ(LowerLeft(f.cells[0]), c.first) << static_cast<int>(c.corner) << "/" << static_cast<int>(c.alignment);
    EXPECT_EQ(LowerLeft(f.cells[3]), c.last) << static_cast<int>(c.corner) << "/" << static_cast<int>(c.alignment);
  }
}

TEST(GridLayout, FlexibleCountsTheColumnsThatFit) {
  GridFixture f(10);
  f.grid->constraint = GridLayoutGroup::Constraint::Flexible;
  f.grid->cellSize = {60, 20};
  f.grid->ApplyLayout();  // (200 - 5 + 2) / 62 = 3 columns
  // Cell 3 opens the second row at the left edge, and cell 2 is two steps of 62 further right.
  EXPECT_EQ(LowerLeft(f.cells[3]).x, 105);
  EXPECT_EQ(LowerLeft(f.cells[2]).x, 105 + 124);
}

TEST(HorizontalLayout, RowsChildrenWithSpacingAndAlignment) {
  World world;
  GameObject* row = uitest::Box("Row", nullptr, 0, 0, 200, 50);
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 5;
  layout->padding = {2, 0, 0, 0};
  layout->childAlignment = TextAnchor::MiddleLeft;
  float widths[] = {10, 20, 30};
  std::vector<GameObject*> kids;
  for (float w : widths) kids.push_back(uitest::Box("K", row, 0, 0, w, 10));
  layout->ApplyLayout();
  EXPECT_EQ(LowerLeft(kids[0]), (Vec2{2, 20}));
  // Each child starts after the one before it and a gap: 2 + 10 + 5 = 17, then 17 + 20 + 5 = 42.
  // Centred in height, y is (50 - 10) / 2 = 20.
  EXPECT_EQ(LowerLeft(kids[1]), (Vec2{17, 20}));
  EXPECT_EQ(LowerLeft(kids[2]), (Vec2{42, 20}));
  EXPECT_EQ(kids[2]->rectTransform().size(), (Vec2{30, 10}));  // sizes untouched by default

  layout->childAlignment = TextAnchor::UpperRight;
  layout->childControlWidth = layout->childForceExpandWidth = true;
  layout->ApplyLayout();  // three shares of (198 - 10) / 3
  float share = (198 - 10) / 3.0f;
  EXPECT_FLOAT_EQ(kids[1]->rectTransform().size().x, share);
  // The shares use up the whole width, so the right alignment has nothing left to shift and the
  // row still starts at the padding.
  EXPECT_FLOAT_EQ(LowerLeft(kids[2]).x, 2 + 2 * (share + 5));
  // The height is not controlled and stays 10, so aligning to the top gives 50 - 10 = 40.
  EXPECT_FLOAT_EQ(LowerLeft(kids[2]).y, 40);
}

}  // namespace
