#pragma once
// Sizes and cell arithmetic of the board: the table by puzzle width, the cells a selection
// covers, and the look of the grid lines.
#include <optional>
#include <utility>
#include <vector>

struct BoardSizeRow {
  int iCellSize;
  int iLifeNum;
  int iOnceHintNum;
  int clueMaxFontSize;
};

// The row for a board of this many columns (5, 10, 15 or 20); none for another width.
std::optional<BoardSizeRow> BoardSizeFor(int columns);

// The cells, as (row, column) from 0, that a selection of w x h cells covers, from the start
// cell (1-based startX column, startY row) towards the end cell (moveX, moveY). One cell is
// the end cell; a wider selection runs along the end row, a taller one down the end column.
std::vector<std::pair<int, int>> SelectedCells(int w, int h, int startX, int startY, int moveX, int moveY);

struct GridLineLook {
  bool shown;
  float thickness;  // scale across the line
  float alpha;
};

// Line index 0..20 of a board `count` cells across: every fifth line (the border is 0) is
// heavier; lines beyond the board are hidden.
GridLineLook GridLineFor(int index, int count);

// One keypad step of the cursor (1-based), wrapping from the last cell to the first and back.
int WrapCursor(int value, int delta, int count);
