#pragma once
// The saved play state of an unfinished puzzle, stored under "sSaveData_" + clear slot:
// lives, hints, life mode and every cell's iFrame,iXFrame,iAns, joined by "_".
#include <string>
#include <vector>

#include "game/play/board_records.h"

inline constexpr int kHintsPerPuzzle = 3;

// Cells row by row from the top, each row left to right.
std::string FormatPlayState(int iRemainLife, int iRemainHint, int iLifeMode,
                            const std::vector<std::vector<CellRecord>>& aD);

struct PlayStateRead {
  enum class Result { Ok, OtherMode, Damaged };
  Result result = Result::Damaged;
  std::string problem;  // what is wrong, for a Damaged text
  int iRemainLife = 0;
  int iRemainHint = 0;
  std::vector<CellRecord> cells;  // row by row
};

// Reads a saved text for a board of cellCount cells played in iLifeMode with up to maxLives
// lives. A text of the other mode is OtherMode (it is simply not used); a text with the wrong
// number of fields or cells, with numbers that do not read or lives and hints out of range, is
// Damaged.
PlayStateRead ReadPlayState(const std::string& text, int iLifeMode, int cellCount, int maxLives);
