#pragma once
// The undo history of the board: what each action changed, before and after, and the position
// the player has reached while stepping back and forth through it.
#include <vector>

#include "game/play/board_records.h"

struct UndoHistory {
  std::vector<DataBack> aBack;  // cells and counters before each action
  std::vector<DataBack> aDNow;  // the same actions, after them
  int iBackNum = -1;            // while browsing: the record the next redo re-applies
  int iBackMax = 50;
  bool bNowBack = false;  // at least one action undone and no new one since

  void ClearHistory();

  // Records a new action. While browsing, the undone actions are dropped first; returns true
  // then, so the caller turns the redo button off. The oldest action goes beyond iBackMax.
  bool CommitAction(DataBack before, DataBack after);

  // Whether a step back or forward exists; a stale press or a key must not step past the ends.
  bool CanUndo() const;
  bool CanRedo() const;

  // Joins an automatic cross to the last recorded action (the one that completed its line), so
  // one undo removes both. Nothing happens while the history is empty.
  void AppendToLast(const UndoEntry& before, const UndoEntry& after);

  // Move the position one step and return the record to apply (from aBack for an undo, from
  // aDNow for a redo) with the buttons' new states. Only call when CanUndo/CanRedo.
  struct Step {
    const DataBack* record;
    bool undoAvailable;
    bool redoAvailable;
  };
  Step Undo();
  Step Redo();
};
