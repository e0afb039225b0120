#pragma once
// A puzzle of random cells for the share-code and file tests: each cell blank or one of the
// first `colours` colours of the default palette.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/workshop/workshop_puzzle.h"

namespace workshop::test {

inline WorkshopPuzzle RandomPuzzle(std::mt19937& random, int size, int colours, std::string name) {
  std::vector<engine::Color32> palette = DefaultPalette();
  palette.resize(colours);
  WorkshopPuzzle puzzle = WorkshopPuzzle::Blank(size, palette);
  puzzle.name = std::move(name);
  std::uniform_int_distribution<int> cell(0, colours);
  for (auto& c : puzzle.cells) c = static_cast<uint8_t>(cell(random));
  return puzzle;
}

}  // namespace workshop::test
