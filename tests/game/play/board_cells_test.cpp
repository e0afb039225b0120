// The board's cells drawn by one graphic make, item for item, what one object per cell made.
#include "board_fixture.h"
#include "engine/core/rect_transform.h"
#include "engine/gfx/draw_list.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/grid_layout_group.h"

using namespace boardtest;
using engine::GameObject;

namespace {

std::string SourceOf(const engine::DrawItem& item) { return item.source ? item.source->Path() : "?"; }

}  // namespace

class BoardCellsTest : public BoardTest {
 protected:
  // The frame as it was drawn when every cell was an object of its own: the pattern cloned for
  // each cell, placed by the holder's grid layout, with the cell's fill square, error mark and cross.
  engine::DrawList DrawnByCellObjects() {
    BoardCells& cells = *board->boardCells;
    GameObject* holder = cells.gameObject();
    const std::string size[] = {"5", "10", "15", "20"};
    std::vector<GameObject*> views;
    for (int k = 0; k < cells.count(); ++k) {
      GameObject* view = GameObject::Instantiate(*holder->GetChild(0), holder);
      view->SetActive(true);
      const BoardCells::Cell& cell = cells.cell(k);
      GameObject* fill = view->Find("Bg");
      fill->rectTransform().localScale = {cell.scale, cell.scale, 1};
      fill->GetComponent<engine::Image>()->color = cell.fill;
      view->Find("Xr/" + size[cells.variant()])->SetActive(cell.error);
      view->Find("Xw/" + size[cells.variant()])->SetActive(cell.cross);
      views.push_back(view);
    }
    holder->GetComponent<engine::GridLayoutGroup>()->ApplyLayout();
    cells.SetEnabled(false);
    engine::DrawList list;
    engine::BuildDrawList(world, list);
    cells.SetEnabled(true);
    for (GameObject* view : views) GameObject::Destroy(view);
    return list;
  }

  void ExpectSameItems(const engine::DrawList& made, const engine::DrawList& expected, const std::string& what) {
    ASSERT_EQ(made.items.size(), expected.items.size()) << what;
    for (size_t i = 0; i < made.items.size(); ++i)
      ASSERT_TRUE(engine::SameItemContent(made, made.items[i], expected, expected.items[i]))
          << what << ": item " << i << " from " << SourceOf(made.items[i]) << ", expected from "
          << SourceOf(expected.items[i]);
  }
};

TEST_F(BoardCellsTest, DrawsWhatOneObjectPerCellDrew) {
  for (int n : {5, 10, 15, 20}) {
    // Cell (1, 1) outside the picture: a fill there is an error in life mode.
    std::vector<std::string> rows(n, std::string(n, '1'));
    rows[1][1] = '0';
    Open(rows, {.lifeMode = 1, .autoX = 0});
    Tap(0, 0);
    Tap(0, n - 1);
    Tap(1, 1);  // an error
    input().PointerDown(Cell(2, 1), engine::PointerButton::Right);
    Release(Cell(2, 1));
    Tap(n - 1, n - 1);  // still popping below
    ASSERT_EQ(Marks()[0].substr(0, 1) + Marks()[1].substr(1, 1) + Marks()[2].substr(1, 1), "#!x") << n;
    // In a small window the crosses' bars are drawn thicker.
    for (float pixelsPerUnit : {1.0f, 0.3f}) {
      std::string what = std::to_string(n) + " x " + std::to_string(n) + " at " + std::to_string(pixelsPerUnit);
      engine::Canvas::SetPixelsPerUnit(pixelsPerUnit);
      world.Step(kFrame);
      const BoardCells::Cell& popping = board->boardCells->cell(n * n - 1);
      ASSERT_GT(popping.scale, 0.0f) << what;
      ASSERT_LT(popping.scale, 1.0f) << what;
      engine::DrawList made;
      engine::BuildDrawList(world, made);
      ExpectSameItems(made, DrawnByCellObjects(), what);
    }
  }
  engine::Canvas::SetPixelsPerUnit(1);
}
