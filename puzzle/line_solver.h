#pragma once
// Line logic: what one row or column's clue forces, given the cells already known.
#include <cstdint>
#include <span>

#include "puzzle/puzzle_grid.h"

namespace puzzle {

enum : int8_t { kUnknown = -1, kEmpty = 0, kFilled = 1 };

// Sets every unknown cell that has the same value in all placements of the clue consistent with
// the known cells. Returns false when no placement fits (the line contradicts its clue).
bool SolveLine(const Clue& clue, std::span<int8_t> line);

}  // namespace puzzle
