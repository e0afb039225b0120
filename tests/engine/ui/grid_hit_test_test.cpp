/*
 * Checks that finding the cells under a point from a grid's layout agrees with testing the objects
 * one by one. Board sets up a scene and lays it out, a case then changes it, and CellsAt reports
 * whether the grid can still answer for its cells. Raycast is compared with the front of
 * RaycastAll at thousands of points in both situations, so a grid that cannot answer must not
 * change the result. CellsAt takes the point on the canvas together with the board's space, which
 * has to be worked out after the change.
 */
#include "engine/ui/grid_hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// A board of 24 cells in 6 columns over a backdrop, with an object above part of it. The cells
// mix what a walk over them meets: targets, non-targets, a target drawn inside a non-target,
// cells whose group lets the pointer through, and hidden cells.
struct Board {
  // Members are initialised in the order they are declared: the world must exist before the
  // objects, frame before board, and board before the components added to it.
  World world;
  PointerInput& input = world.Get<PointerInput>();
  GameObject* backdrop = uitest::Box("Backdrop", nullptr, 0, 0, 400, 400);
  GameObject* frame = uitest::Box("Frame", nullptr, 30, 40, 300, 260);
  GameObject* board = uitest::Box("Board", frame, 20, 20, 250, 200);
  // Created after Frame, so it is drawn above the board. It covers x 200..260, y 180..220, inside
  // the board's 50..300 by 60..260.
  GameObject* cover = uitest::Box("Cover", nullptr, 200, 180, 60, 40);
  GridLayoutGroup* grid = board->AddComponent<GridLayoutGroup>();
  GridHitTest* hits = board->AddComponent<GridHitTest>();
  std::vector<GameObject*> cells;

  Board() {
    backdrop->AddComponent<Image>();
    cover->AddComponent<Image>();
    grid->cellSize = {30, 25};
    grid->spacing = {6, 4};
    grid->padding = {7, 3, 5, 2};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 6;
    for (int i = 0; i < 24; ++i) {
      GameObject* cell = GameObject::Create("Cell" + std::to_string(i), board);
      // Mixed pivots: a cell's position alone does not tell where its corners are.
      if (i % 3 == 0) cell->rectTransform().pivot = {0.5f, 0.5f};
      auto* image = cell->AddComponent<Image>();
      switch (i % 5) {
        case 1:
          image->raycastTarget = false;
          break;
        case 2: {
          // The cell itself catches nothing, but its 12 x 10 mark does, so a hit here has to name
          // the child and not the cell.
          image->raycastTarget = false;
          GameObject* mark = GameObject::Create("Mark", cell);
          mark->rectTransform().sizeDelta = {12, 10};
          mark->AddComponent<Image>();
          break;
        }
        case 3:
          cell->AddComponent<CanvasGroup>()->blocksRaycasts = false;
          break;
      }
      // Hides cells 4, 11 and 18. The case that shows cell 11 relies on it being hidden here.
      if (i % 7 == 4) cell->SetActive(false);
      cells.push_back(cell);
    }
    // Has to come after the cells are hidden, since hidden cells take no place in the layout.
    grid->ApplyLayout();
  }

  // Worked out anew on each call, because the cases move, turn or scale the frame and the board.
  RectSpace BoardSpace() const {
    return ChildSpace(board->rectTransform(), ChildSpace(frame->rectTransform(), CanvasSpace()));
  }

  // Points all over the canvas, and at and just beside every cell's corners and edge middles.
  std::vector<Vec2> Points() const {
    std::vector<Vec2> points;
    // The raster gives 101 x 101 points; the cells add 24 x 9 x 3 = 648 more around their edges,
    // where rounding could make the two ways disagree.
    for (float y = 0; y <= 400; y += 4)
      for (float x = 0; x <= 400; x += 4) points.push_back({x + 0.5f, y + 0.25f});
    for (GameObject* cell : cells) {
      const RectTransform& rt = cell->rectTransform();
      Rect r = rt.rect();
      Affine2 toCanvas = rt.LocalToCanvas();
      for (float fx : {0.0f, 0.5f, 1.0f})
        for (float fy : {0.0f, 0.5f, 1.0f})
          for (float nudge : {-0.01f, 0.0f, 0.01f})
            points.push_back(toCanvas.Apply({r.x + r.width * fx + nudge, r.y + r.height * fy - nudge}));
    }
    return points;
  }
};

// Raycast asks the grid for the cells at the point; it must give what testing every object gives,
// whether the grid can answer or (when its cells are not where the layout puts them) not.
TEST(GridHitTest, FindsWhatTestingEveryChildFinds) {
  using GC = GridLayoutGroup;
  struct Case {
    // The change runs on a board that is already laid out; gridAnswers is what CellsAt must return
    // afterwards.
    const char* name;
    std::function<void(Board&)> change;
    bool gridAnswers;
  } cases[] = {
      {"laid out", [](Board&) {}, true},
      {"from the lower right, column by column, centred",
       [](Board& b) {
         b.grid->startCorner = GC::Corner::LowerRight;
         b.grid->startAxis = GC::StartAxis::Vertical;
         b.grid->constraint = GC::Constraint::FixedRowCount;
         b.grid->constraintCount = 4;
         b.grid->childAlignment = TextAnchor::MiddleCenter;
         b.grid->ApplyLayout();
       },
       true},
      {"flexible, from the upper right",
       [](Board& b) {
         b.grid->constraint = GC::Constraint::Flexible;
         b.grid->startCorner = GC::Corner::UpperRight;
         b.grid->childAlignment = TextAnchor::LowerRight;
         b.grid->ApplyLayout();
       },
       true},
      {"cells edge to edge",
       [](Board& b) {
         b.grid->spacing = {0, 0};
         b.grid->ApplyLayout();
       },
       true},
      {"cells overlapping",
       [](Board& b) {
         // Cells repeat every 30 - 8 = 22 by 25 - 6 = 19 units, so a point can lie in several of
         // them and the one drawn last must win.
         b.grid->spacing = {-8, -6};
         b.grid->ApplyLayout();
       },
       true},
      {"board turned and scaled",
       [](Board& b) {
         // No new layout is needed: the board carries its cells along, and they keep their places
         // relative to it.
         b.frame->rectTransform().localEulerAngles = {0, 0, 30};
         b.board->rectTransform().localScale = {1.4f, 0.8f, 1};
       },
       true},
      {"cells reordered and laid out again",
       [](Board& b) {
         // Sibling order decides both the place in the grid and the drawing order, so the layout
         // has to run again before the grid can answer.
         b.cells[2]->SetSiblingIndex(15);
         b.cells[20]->SetAsFirstSibling();
         b.grid->ApplyLayout();
       },
       true},
      {"cell added and laid out",
       [](Board& b) {
         GameObject::Instantiate(*b.cells[0], b.board);
         b.grid->ApplyLayout();
       },
       true},
      {"cell added since the layout", [](Board& b) { GameObject::Instantiate(*b.cells[0], b.board)->SetName("Added"); },
       false},
      {"cells reordered since the layout", [](Board& b) { b.cells[2]->SetSiblingIndex(15); }, false},
      {"cell hidden since the layout", [](Board& b) { b.cells[7]->SetActive(false); }, false},
      {"cell shown since the layout", [](Board& b) { b.cells[11]->SetActive(true); }, false},
      {"cell moved",
       [](Board& b) {
         // Without another ApplyLayout the cell stands beside its slot, so an answer taken from
         // the slots would be wrong.
         b.cells[5]->rectTransform().anchoredPosition += Vec2{9, -7};
       },
       false},
      {"cell scaled",
       [](Board& b) {
         b.cells[9]->rectTransform().localScale = {1.3f, 1.3f, 1};
       },
       false},
      {"cell turned",
       [](Board& b) {
         b.cells[0]->rectTransform().localEulerAngles = {0, 0, 20};
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh board and world for each case, so that no change carries over into the next.
    Board b;
    c.change(b);
    std::vector<GameObject*> found;
    // Here just the return value matters; whether the hits are right is checked through Raycast
    // below.
    EXPECT_EQ(b.hits->CellsAt({100, 100}, b.BoardSpace(), found), c.gridAnswers);
    for (Vec2 p : b.Points()) {
      std::vector<GameObject*> all = b.input.RaycastAll(p);
      // RaycastAll lists the top-most object first.
      GameObject* top = all.empty() ? nullptr : all.front();
      GameObject* hit = b.input.Raycast(p);
      if (hit != top) {
        ADD_FAILURE() << "at " << p.x << ", " << p.y << ": " << (hit ? hit->Path() : "nothing") << " instead of "
                      << (top ? top->Path() : "nothing");
        // One wrong point is enough to fail the case; going on could print thousands of lines.
        break;
      }
    }
  }
}

// Away from the edges the grid names one cell, the one the layout put there.
TEST(GridHitTest, NamesTheOneCellUnderThePoint) {
  Board b;
  for (GameObject* cell : b.cells) {
    if (!cell->activeSelf()) continue;
    const RectTransform& rt = cell->rectTransform();
    std::vector<GameObject*> found;
    // rect() is relative to the pivot, so its centre mapped to the canvas is the middle of the
    // cell for either pivot used here.
    ASSERT_TRUE(b.hits->CellsAt(rt.LocalToCanvas().Apply(rt.rect().center()), b.BoardSpace(), found));
    // The gaps of 6 and 4 keep the cells apart, so a second name in the list would be an error
    // too.
    EXPECT_EQ(found, std::vector<GameObject*>{cell}) << cell->name();
  }
}

}  // namespace
