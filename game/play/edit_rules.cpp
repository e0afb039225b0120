#include "game/play/edit_rules.h"

namespace {

UndoEntry EntryOf(const CellGrid& cells, const MarkGrid& marks, CellPos at) {
  const CellRecord& cell = cells[at.first][at.second];
  return {at.first, at.second, cell.iFrame, cell.iXFrame, marks[at.first][at.second]};
}

bool Empty(const UndoEntry& e) { return e.iFrame == kFrameEmpty; }
bool Crossed(const UndoEntry& e) { return e.iXFrame == kCrossed; }

// Fills the change counters from the visited cells: a solution cell counts while filled, any
// other cell while filled or marked.
void CountChanges(const CellGrid& cells, Edit& edit) {
  for (std::size_t i = 0; i < edit.before.size(); ++i) {
    const UndoEntry &was = edit.before[i], &now = edit.after[i];
    if (cells[now.iX][now.iY].iAns == 1)
      edit.filledChange += (now.iFrame == kFrameFilled) - (was.iFrame == kFrameFilled);
    else
      edit.wrongChange += !Empty(now) - !Empty(was);
  }
}

bool Changed(const Edit& edit) {
  for (std::size_t i = 0; i < edit.before.size(); ++i) {
    const UndoEntry &was = edit.before[i], &now = edit.after[i];
    if (was.iFrame != now.iFrame || was.iXFrame != now.iXFrame || was.iNo != now.iNo) return true;
  }
  return false;
}

UndoEntry Filled(UndoEntry e) {
  e.iFrame = kFrameFilled;
  e.iXFrame = kNotCrossed;
  e.iNo = 1;
  return e;
}

UndoEntry Emptied(UndoEntry e) {
  e.iFrame = kFrameEmpty;
  e.iXFrame = kNotCrossed;
  e.iNo = 0;
  return e;
}

void Visit(Edit& edit, const UndoEntry& was, const UndoEntry& now) {
  edit.before.push_back(was);
  edit.after.push_back(now);
}

// Crosses: only empty cells take or lose one. A single cell toggles; a run removes crosses when
// its start cell is crossed, else crosses. Normal mode never touches a filled cell; life mode,
// where a cell may carry an error mark, only empty ones.
Edit CrossEdit(const std::vector<UndoEntry>& run, bool lifeMode) {
  Edit edit;
  const bool single = run.size() == 1;
  const bool removes = Empty(run.front()) && Crossed(run.front());
  for (const UndoEntry& was : run) {
    if (lifeMode ? !Empty(was) : was.iFrame == kFrameFilled) continue;
    if (single && !Empty(was)) continue;
    UndoEntry now = was;
    now.iXFrame = single ? (Crossed(was) ? kNotCrossed : kCrossed) : (removes ? kNotCrossed : kCrossed);
    Visit(edit, was, now);
  }
  edit.recorded = !lifeMode && !edit.before.empty();
  edit.clues = !lifeMode && single ? ClueRefresh::TouchedCells : ClueRefresh::None;
  return edit;
}

// Life mode: the first empty, uncrossed cell outside the solution is marked and nothing is
// filled; otherwise every empty, uncrossed cell of the run is filled.
Edit LifeFillEdit(const CellGrid& cells, const std::vector<UndoEntry>& run) {
  Edit edit;
  edit.endCheck = true;
  for (const UndoEntry& was : run) {
    if (Empty(was) && !Crossed(was) && cells[was.iX][was.iY].iAns == 0) {
      UndoEntry now = was;
      now.iFrame = kFrameError;
      Visit(edit, was, now);
      edit.wrongFill = true;
      return edit;
    }
  }
  for (const UndoEntry& was : run) {
    if (!Empty(was) || Crossed(was)) continue;
    UndoEntry now = was;
    now.iFrame = kFrameFilled;
    Visit(edit, was, now);
  }
  edit.clues = ClueRefresh::FilledCells;
  return edit;
}

// Normal mode: one cell flips between filled and empty (a crossed one stays); a run started on
// a filled cell empties every uncrossed cell, otherwise it fills the empty uncrossed ones.
Edit NormalFillEdit(const std::vector<UndoEntry>& run) {
  Edit edit;
  edit.endCheck = true;
  if (run.size() == 1) {
    const UndoEntry& was = run.front();
    Visit(edit, was, !Empty(was) ? Emptied(was) : Crossed(was) ? was : Filled(was));
  } else {
    const bool empties = run.front().iFrame == kFrameFilled && !Crossed(run.front());
    for (const UndoEntry& was : run) {
      if (Crossed(was)) continue;
      Visit(edit, was, empties ? Emptied(was) : Empty(was) ? Filled(was) : was);
    }
  }
  edit.recorded = Changed(edit);
  edit.clues = edit.recorded ? ClueRefresh::RunCells : ClueRefresh::None;
  return edit;
}

}  // namespace

Edit ApplyEdit(const CellGrid& cells, const MarkGrid& marks, const std::vector<CellPos>& run, Tool tool,
               bool lifeMode) {
  if (run.empty()) return {};
  std::vector<UndoEntry> entries;
  for (CellPos at : run) entries.push_back(EntryOf(cells, marks, at));
  Edit edit = tool == Tool::Cross ? CrossEdit(entries, lifeMode)
              : lifeMode          ? LifeFillEdit(cells, entries)
                                  : NormalFillEdit(entries);
  CountChanges(cells, edit);
  return edit;
}

Edit HintEdit(const CellGrid& cells, const MarkGrid& marks, const std::vector<CellPos>& picked, bool lifeMode) {
  Edit edit;
  for (CellPos at : picked) {
    UndoEntry was = EntryOf(cells, marks, at);
    UndoEntry now = was;
    now.iFrame = kFrameFilled;
    now.iNo = 1;
    Visit(edit, was, now);
  }
  CountChanges(cells, edit);
  edit.recorded = !lifeMode && !picked.empty();
  edit.endCheck = true;
  return edit;
}

std::vector<CellPos> AutoCrossCells(const CellGrid& cells, bool row, int index) {
  std::vector<CellPos> found;
  const int count = row ? (cells.empty() ? 0 : static_cast<int>(cells[index].size())) : static_cast<int>(cells.size());
  for (int k = 0; k < count; ++k) {
    CellPos at = row ? CellPos{index, k} : CellPos{k, index};
    const CellRecord& cell = cells[at.first][at.second];
    if (cell.iFrame == kFrameEmpty && cell.iXFrame == kNotCrossed) found.push_back(at);
  }
  return found;
}
