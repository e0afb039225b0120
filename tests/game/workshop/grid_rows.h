#pragma once
// A drawing as text rows for the workshop's tests: digits are palette positions, '.' is empty.
#include <string>
#include <vector>

#include "game/workshop/workshop_puzzle.h"

namespace workshop::test {

inline std::vector<std::string> Rows(const WorkshopPuzzle& puzzle) {
  std::vector<std::string> rows;
  for (int y = 0; y < puzzle.size; ++y) {
    std::string row;
    for (int x = 0; x < puzzle.size; ++x) row += puzzle.at(x, y) ? char('0' + puzzle.at(x, y)) : '.';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace workshop::test
