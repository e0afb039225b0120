#pragma once
// Records of the puzzle board, keeping the names the rest of the game uses for them.
#include <utility>
#include <vector>

// Values of CellRecord::iFrame; the saved play state stores them as they are.
inline constexpr int kFrameEmpty = 1;
inline constexpr int kFrameFilled = 2;
inline constexpr int kFrameError = 3;  // life mode: a refused fill outside the picture
// Values of CellRecord::iXFrame.
inline constexpr int kNotCrossed = 1;
inline constexpr int kCrossed = 2;

// One cell of the board.
struct CellRecord {
  int iFrame = kFrameEmpty;
  int iXFrame = kNotCrossed;
  int iAns = 0;  // 1 when the cell belongs to the picture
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
  int iFrame = kFrameEmpty;
  int iXFrame = kNotCrossed;
  int iNo = 0;  // the cell's aNo
};

// One recorded action: the cells it touched and the board counters of that moment.
struct DataBack {
  int iRcount = 0;
  int iWNum = 0;
  std::vector<UndoEntry> aInfo;

  DataBack() = default;
  DataBack(std::vector<UndoEntry> info, int iR, int iW) : iRcount(iR), iWNum(iW), aInfo(std::move(info)) {}
};
