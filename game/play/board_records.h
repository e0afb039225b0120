#pragma once
// Records of the puzzle board, keeping the names the rest of the game uses for them.
#include <utility>
#include <vector>

// One cell of the board.
struct CellRecord {
  int iFrame = 1;   // 1 empty, 2 filled, 3 error mark (life mode)
  int iXFrame = 1;  // 1 no cross, 2 crossed
  int iAns = 0;     // 1 when the cell belongs to the picture
};

// One row or column: solution cells in it and how many of them are filled.
struct LineRecord {
  int iRnum = 0;
  int iRnum2 = 0;
};

// A cell as it was before or after one action, for undo and redo.
struct UndoEntry {
  int iX = 0;  // row
  int iY = 0;  // column
  int iFrame = 1;
  int iXFrame = 1;
  int iNo = 0;
};

// One recorded action: the cells it touched and the board counters of that moment.
struct DataBack {
  int iRcount = 0;
  int iWNum = 0;
  std::vector<UndoEntry> aInfo;

  DataBack() = default;
  DataBack(std::vector<UndoEntry> info, int iR, int iW) : iRcount(iR), iWNum(iW), aInfo(std::move(info)) {}
};
