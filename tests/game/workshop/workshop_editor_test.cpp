#include "game/workshop/workshop_editor.h"

#include <gtest/gtest.h>

#include "tests/game/workshop/grid_rows.h"

namespace workshop {
namespace {

using test::Rows;

TEST(WorkshopEditor, StrokesFollowOneStraightRunAndUndoWhole) {
  WorkshopEditor editor(WorkshopPuzzle::Blank(5, DefaultPalette()));
  // A stroke that wanders keeps to the axis it moved most along.
  ASSERT_TRUE(editor.Paint(WorkshopEditor::Run(5, 0, 1, 4, 2), 1));
  ASSERT_TRUE(editor.Paint(WorkshopEditor::Run(5, 2, 0, 3, 4), 2));
  EXPECT_EQ(Rows(editor.puzzle()), (std::vector<std::string>{"..2..", "11211", "..2..", "..2..", "..2.."}));
  // Starting on a cell of the same colour erases, like the fill tool on a filled cell.
  EXPECT_EQ(editor.StrokeColour(2, 2), 0);
  EXPECT_EQ(editor.StrokeColour(0, 2), 2);
  EXPECT_FALSE(editor.Paint({0}, 0));  // nothing changed: no undo step
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Rows(editor.puzzle())[0], ".....");
  ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(Rows(editor.puzzle())[0], "..2..");
  ASSERT_TRUE(editor.Undo());
  ASSERT_TRUE(editor.Paint({0}, 3));  // a new stroke drops what could be redone
  EXPECT_FALSE(editor.CanRedo());
}

TEST(WorkshopEditor, KeepsTheVerdictAndFixesAsOneUndoableStep) {
  WorkshopEditor editor(WorkshopPuzzle::Blank(5, DefaultPalette()));
  EXPECT_EQ(editor.verdict().problem, puzzle::FairnessProblem::Blank);
  editor.Paint({0, 6}, 2);  // a diagonal: its mirror fits the same clues
  EXPECT_EQ(editor.verdict().problem, puzzle::FairnessProblem::Ambiguous);
  EXPECT_EQ(editor.verdict().unsettled, (std::vector<int>{0, 1, 5, 6}));
  editor.record().solved = true;

  ASSERT_TRUE(editor.Fix());
  EXPECT_TRUE(editor.verdict().Fair());
  ASSERT_EQ(editor.fixCells().size(), 1u);
  const int fixed = editor.fixCells()[0];
  // A filled cell takes its neighbours' colour; a changed picture is no longer solved.
  if (editor.puzzle().cells[fixed]) {
    EXPECT_EQ(editor.puzzle().cells[fixed], 2);
  }
  EXPECT_FALSE(editor.puzzle().solved);
  EXPECT_FALSE(editor.Fix());

  ASSERT_TRUE(editor.Undo());  // undoing the FIX brings the unfair drawing back
  EXPECT_EQ(editor.verdict().problem, puzzle::FairnessProblem::Ambiguous);
  EXPECT_TRUE(editor.fixCells().empty());
}

TEST(WorkshopEditor, ResizingKeepsTheTopLeftOfTheDrawing) {
  WorkshopEditor editor(WorkshopPuzzle::Blank(5, DefaultPalette()));
  editor.Paint(WorkshopEditor::Run(5, 0, 4, 4, 4), 1);
  ASSERT_TRUE(editor.Resize(10));
  EXPECT_EQ(Rows(editor.puzzle())[4], "11111.....");
  EXPECT_FALSE(editor.Resize(7));
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.puzzle().size, 5);
}

}  // namespace
}  // namespace workshop
