#pragma once
// What one action does to the board's cells under the rules of the two modes, computed as a
// value: the board then commits it (cells, counters, undo record) and updates its views.
#include <utility>
#include <vector>

#include "game/play/board_records.h"

using CellGrid = std::vector<std::vector<CellRecord>>;  // aD
using MarkGrid = std::vector<std::vector<int>>;         // aNo
using CellPos = std::pair<int, int>;                    // row, column

enum class Tool { Fill, Cross };

// How the clues follow an action.
enum class ClueRefresh {
  None,          // crosses only: no clue can change
  TouchedCells,  // the lines of each visited cell, without automatic crossing
  RunCells,      // the lines of every cell of the run, crossed ones too, with automatic crossing
  FilledCells,   // life mode: the lines of each newly filled cell, with automatic crossing
};

struct Edit {
  // The cells the action visited, in order, as they were and as they become. Normal mode
  // records exactly these for undo, unchanged cells of a run included.
  std::vector<UndoEntry> before, after;
  int filledChange = 0;    // change of iRcount: filled solution cells
  int wrongChange = 0;     // change of iWNum: filled or marked cells outside the solution
  bool recorded = false;   // an undoable action
  bool wrongFill = false;  // life mode: a fill outside the solution was refused and marked
  ClueRefresh clues = ClueRefresh::None;
  bool endCheck = false;  // the end-of-action check follows; otherwise the state is only saved
};

// The tool applied to a run of cells (one cell, or a straight run from its start cell).
Edit ApplyEdit(const CellGrid& cells, const MarkGrid& marks, const std::vector<CellPos>& run, Tool tool, bool lifeMode);

// A hint filling the given cells, recorded for undo in normal mode.
Edit HintEdit(const CellGrid& cells, const MarkGrid& marks, const std::vector<CellPos>& picked, bool lifeMode);

// The cells automatic crossing crosses when a row (row = true) or a column is complete: its
// empty, uncrossed cells in order.
std::vector<CellPos> AutoCrossCells(const CellGrid& cells, bool row, int index);
