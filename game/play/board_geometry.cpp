/*
 * Stateless arithmetic for the board's sizes, selections, grid lines and cursor.
 */
#include "game/play/board_geometry.h"

#include <algorithm>

std::optional<BoardSizeRow> BoardSizeFor(int columns) {
  switch (columns) {
    case 5:
      return BoardSizeRow{96, 3, 2, 36};
    case 10:
      return BoardSizeRow{48, 3, 3, 36};
    case 15:
      return BoardSizeRow{32, 4, 4, 36};
    case 20:
      return BoardSizeRow{24, 6, 6, 29};
    default:
      return std::nullopt;
  }
}

std::vector<std::pair<int, int>> SelectedCells(int w, int h, int startX, int startY, int moveX, int moveY) {
  std::vector<std::pair<int, int>> cells;
  if (w == 1 && h == 1) {
    cells.emplace_back(moveY - 1, moveX - 1);
  } else if (w >= 2) {
    // The end is tested after adding, so both ends are included in either direction: startX 4,
    // moveX 2, moveY 3 gives (2,3), (2,2), (2,1). The start row plays no part.
    int step = moveX >= startX ? 1 : -1;
    for (int x = startX;; x += step) {
      cells.emplace_back(moveY - 1, x - 1);
      if (x == moveX) break;
    }
  } else if (h >= 2) {
    int step = moveY >= startY ? 1 : -1;
    for (int y = startY;; y += step) {
      cells.emplace_back(y - 1, moveX - 1);
      if (y == moveY) break;
    }
  }
  return cells;
}

GridLineLook GridLineFor(int index, int count) {
  if (index > count) return {false, 1.0f, 0.0f};
  if (index % 5 == 0) return {true, 1.4f, 150.0f / 255.0f};
  return {true, 1.0f, 60.0f / 255.0f};
}

int WrapCursor(int value, int delta, int count) {
  int next = value + delta;
  // A step past the end lands on 1 whatever its size; no remainder is carried.
  if (next > count) return 1;
  if (next < 1) return count;
  return next;
}
