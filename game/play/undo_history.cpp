/*
 * Keeps two parallel lists, so one index finds an action's state before and after. While bNowBack
 * is set, iBackNum splits them into actions still applied and actions undone; otherwise undo
 * starts from the end.
 */
#include "game/play/undo_history.h"

void UndoHistory::ClearHistory() {
  aBack.clear();
  aDNow.clear();
  iBackNum = -1;
  bNowBack = false;
}

bool UndoHistory::CommitAction(DataBack before, DataBack after) {
  bool droppedRedo = false;
  if (bNowBack) {
    bNowBack = false;
    // Three actions with two undone leave iBackNum at 1: record 0 stays, records 1 and 2 go.
    if (iBackNum > 0 && iBackNum < static_cast<int>(aBack.size())) {
      aBack.erase(aBack.begin() + iBackNum, aBack.end());
      aDNow.erase(aDNow.begin() + iBackNum, aDNow.end());
    } else if (iBackNum <= 0) {
      aBack.clear();
      aDNow.clear();
    }
    droppedRedo = true;
  }
  aBack.push_back(std::move(before));
  aDNow.push_back(std::move(after));
  if (static_cast<int>(aBack.size()) > iBackMax) {
    aBack.erase(aBack.begin());
    aDNow.erase(aDNow.begin());
  }
  return droppedRedo;
}

bool UndoHistory::CanUndo() const { return bNowBack ? iBackNum > 0 : !aBack.empty(); }

bool UndoHistory::CanRedo() const { return bNowBack && iBackNum >= 0 && iBackNum < static_cast<int>(aDNow.size()); }

void UndoHistory::AppendToLast(const UndoEntry& before, const UndoEntry& after) {
  if (aBack.empty()) return;
  aBack.back().aInfo.push_back(before);
  aDNow.back().aInfo.push_back(after);
}

UndoHistory::Step UndoHistory::Undo() {
  int n = iBackNum;
  if (!bNowBack) {
    bNowBack = true;
    // The first undo starts behind the newest record: with three stored, n is 3 and record 2 is
    // returned.
    n = static_cast<int>(aBack.size());
  }
  iBackNum = n - 1;
  // The pointer leads into the vector, so use it before the history changes again.
  return {&aBack[iBackNum], n != 1, true};
}

UndoHistory::Step UndoHistory::Redo() {
  int m = static_cast<int>(aDNow.size());
  bool redoAvailable = true;
  if (m == 1) {
    iBackNum = 0;
    bNowBack = false;
    redoAvailable = false;
  } else if (m == iBackNum + 1) {
    // Redoing the last record ends browsing, so a following commit drops nothing.
    bNowBack = false;
    redoAvailable = false;
  }
  // The position moves past the action it re-applies.
  const DataBack* record = &aDNow[iBackNum++];
  return {record, true, redoAvailable};
}
