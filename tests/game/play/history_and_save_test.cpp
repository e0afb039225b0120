#include <gtest/gtest.h>

#include "game/play/play_state_text.h"
#include "game/play/undo_history.h"

namespace {

// The tag comes back as iRcount, which lets a test tell which record the history returned.
DataBack Record(int tag) { return DataBack({UndoEntry{tag, 0, 1, 1, 0}}, tag, 0); }

}  // namespace

TEST(UndoHistory, KeepsTheLatestFiftyActions) {
  UndoHistory h;
  // One action more than the limit: tag 0 falls out, so the oldest one left is tag 1, and both
  // lists must shrink together.
  for (int i = 0; i < 51; ++i) h.CommitAction(Record(i), Record(i));
  ASSERT_EQ(h.aBack.size(), 50u);
  EXPECT_EQ(h.aBack.front().iRcount, 1);
  EXPECT_EQ(h.aDNow.size(), 50u);
  int undone = 0;
  bool undoAvailable = true;
  while (h.CanUndo()) {
    auto step = h.Undo();
    undoAvailable = step.undoAvailable;
    ++undone;
  }
  EXPECT_EQ(undone, 50);
  EXPECT_FALSE(undoAvailable);
  EXPECT_EQ(h.iBackNum, 0);
}

TEST(UndoHistory, UndoRedoWalksBothWaysAndStopsAtTheEnds) {
  UndoHistory h;
  EXPECT_FALSE(h.CanUndo());
  EXPECT_FALSE(h.CanRedo());
  // The "after" records are tagged 10 to 12 so that a redo returning the "before" list by mistake
  // would show.
  for (int i = 0; i < 3; ++i) h.CommitAction(Record(i), Record(10 + i));

  EXPECT_EQ(h.Undo().record->iRcount, 2);
  EXPECT_EQ(h.Undo().record->iRcount, 1);
  ASSERT_TRUE(h.CanRedo());
  auto redo = h.Redo();
  // Two undos stepped back over actions 2 and 1, so the first redo brings back action 1 with its
  // "after" tag, 11.
  EXPECT_EQ(redo.record->iRcount, 11);
  EXPECT_TRUE(redo.redoAvailable);
  redo = h.Redo();
  EXPECT_EQ(redo.record->iRcount, 12);
  EXPECT_FALSE(redo.redoAvailable);
  // Reaching the newest action ends browsing, so the next action has nothing to cut off.
  EXPECT_FALSE(h.bNowBack);
  EXPECT_FALSE(h.CanRedo());

  // Undo everything; one more undo must not exist.
  for (int i = 0; i < 3; ++i) h.Undo();
  EXPECT_FALSE(h.CanUndo());
  EXPECT_TRUE(h.CanRedo());
}

TEST(UndoHistory, NewActionWhileBrowsingDropsTheUndoneOnes) {
  UndoHistory h;
  for (int i = 0; i < 4; ++i) h.CommitAction(Record(i), Record(i));
  h.Undo();
  h.Undo();
  EXPECT_TRUE(h.CommitAction(Record(9), Record(9)));
  // Actions 2 and 3 were undone and are dropped, leaving 0, 1 and 9.
  ASSERT_EQ(h.aBack.size(), 3u);
  EXPECT_EQ(h.aBack.back().iRcount, 9);
  EXPECT_FALSE(h.CanRedo());

  // Undoing everything and acting again leaves only the new action.
  while (h.CanUndo()) h.Undo();
  h.CommitAction(Record(7), Record(7));
  ASSERT_EQ(h.aBack.size(), 1u);
  EXPECT_EQ(h.aDNow.size(), 1u);
  // A single action: redo after its undo ends browsing.
  h.Undo();
  auto redo = h.Redo();
  EXPECT_FALSE(redo.redoAvailable);
  EXPECT_FALSE(h.bNowBack);
}

TEST(UndoHistory, AutomaticCrossesJoinTheLastAction) {
  UndoHistory h;
  h.AppendToLast(UndoEntry{}, UndoEntry{});  // nothing recorded yet: dropped
  h.CommitAction(Record(1), Record(1));
  h.CommitAction(Record(2), Record(2));
  h.AppendToLast(UndoEntry{4, 4, kFrameEmpty, kNotCrossed, 0}, UndoEntry{4, 4, kFrameEmpty, kCrossed, 0});
  EXPECT_EQ(h.aBack.front().aInfo.size(), 1u);
  ASSERT_EQ(h.aBack.back().aInfo.size(), 2u);
  EXPECT_EQ(h.aDNow.back().aInfo.back().iXFrame, kCrossed);
  // The added cross sits in the same record as the action, so a single undo takes both back.
  EXPECT_EQ(h.Undo().record->aInfo.back().iXFrame, kNotCrossed);
}

TEST(PlayStateText, WritesAndReadsBack) {
  std::vector<std::vector<CellRecord>> board{{{2, 1, 1}, {1, 2, 0}}, {{3, 1, 0}, {1, 1, 1}}};
  std::string text = FormatPlayState(2, 1, 1, board);
  EXPECT_EQ(text, "2_1_1_2,1,1|1,2,0|3,1,0|1,1,1|");
  auto read = ReadPlayState(text, 1, 4, 3);
  ASSERT_EQ(read.result, PlayStateRead::Result::Ok);
  EXPECT_EQ(read.iRemainLife, 2);
  EXPECT_EQ(read.iRemainHint, 1);
  ASSERT_EQ(read.cells.size(), 4u);
  EXPECT_EQ(read.cells[2].iFrame, 3);
  EXPECT_EQ(read.cells[1].iXFrame, 2);
}

TEST(PlayStateText, OtherModeAndDamagedTexts) {
  EXPECT_EQ(ReadPlayState("3_3_0_1,1,0|", 1, 1, 3).result, PlayStateRead::Result::OtherMode);
  EXPECT_EQ(ReadPlayState("0_0_0_1,1,0|", 0, 1, 3).result, PlayStateRead::Result::Ok)
      << "lives unused out of life mode";
  const char* damaged[] = {
      "3_3_1_1,1,0|1,1,0|",  // two cells for a board of one
      "3_3_1_",              // no cells
      "3_x_1_1,1,0|",        // hints do not read
      "3_3_1_1,1|",          // an entry of two numbers
      "3_3_1_1,a,0|",        // a number that does not read
      "3_3_1_9,1,0|",        // no such frame
      "3_3_1",               // missing field
      "3_3_1_1,1,0|_7",      // extra field
      // lives and hints the board cannot have: shown as hearts and a badge, saved back
      "2147483647_3_1_1,1,0|",
      "4_3_1_1,1,0|",
      "0_3_1_1,1,0|",
      "-1_3_1_1,1,0|",
      "3_4_1_1,1,0|",
      "3_-1_1_1,1,0|",
      // numbers in a form the game never writes
      "007_3_1_1,1,0|",
      "+3_3_1_1,1,0|",
      "3_3_1_01,1,0|",
  };
  for (const char* text : damaged) {
    auto read = ReadPlayState(text, 1, 1, 3);
    EXPECT_EQ(read.result, PlayStateRead::Result::Damaged) << text;
    EXPECT_FALSE(read.problem.empty()) << text;
    EXPECT_TRUE(read.cells.empty()) << text;
  }
}
