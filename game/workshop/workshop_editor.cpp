/*
 * Edits one puzzle and keeps its fairness verdict up to date. Paint, Resize and Fix copy the
 * drawing, change it and pass the copy to Commit, while Undo and Redo exchange the current drawing
 * for a stored one through Restore. Commit and Restore both reset the solved state and recompute
 * the verdict, so a change to the cells must end in one of them.
 */
#include "game/workshop/workshop_editor.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "puzzle/fair_fix.h"

namespace workshop {

WorkshopEditor::WorkshopEditor(WorkshopPuzzle puzzle) : puzzle_(std::move(puzzle)) {
  verdict_ = puzzle::CheckFairness(puzzle_.Grid());
}

// Gives a straight line from the start along the longer axis; a tie goes horizontal. At size 10,
// (2, 3) to (5, 4) gives cells 32 to 35, all in row 3.
std::vector<int> WorkshopEditor::Run(int size, int x0, int y0, int x1, int y1) {
  auto clamp = [size](int v) { return std::clamp(v, 0, size - 1); };
  x0 = clamp(x0), y0 = clamp(y0), x1 = clamp(x1), y1 = clamp(y1);
  std::vector<int> cells;
  if (std::abs(x1 - x0) >= std::abs(y1 - y0)) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) cells.push_back(y0 * size + x);
  } else {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) cells.push_back(y * size + x0);
  }
  return cells;
}

// Starting on a cell that already has the colour makes the stroke erase.
uint8_t WorkshopEditor::StrokeColour(int start, uint8_t colour) const {
  if (start < 0 || start >= static_cast<int>(puzzle_.cells.size())) return colour;
  return puzzle_.cells[start] == colour ? 0 : colour;
}

bool WorkshopEditor::Paint(const std::vector<int>& cells, uint8_t colour) {
  if (colour > puzzle_.palette.size()) return false;
  Drawing before{puzzle_.size, puzzle_.cells};
  bool changed = false;
  for (int cell : cells) {
    if (cell < 0 || cell >= static_cast<int>(puzzle_.cells.size()) || puzzle_.cells[cell] == colour) continue;
    puzzle_.cells[cell] = colour;
    changed = true;
  }
  // A stroke that changes nothing must not use up an undo step or clear redo.
  if (changed) Commit(std::move(before));
  return changed;
}

bool WorkshopEditor::Resize(int size) {
  if (!IsPuzzleSize(size) || size == puzzle_.size) return false;
  Drawing before{puzzle_.size, puzzle_.cells};
  std::vector<uint8_t> cells(static_cast<size_t>(size) * size, 0);
  for (int y = 0; y < std::min(size, puzzle_.size); ++y)
    for (int x = 0; x < std::min(size, puzzle_.size); ++x) cells[y * size + x] = puzzle_.at(x, y);
  // Replaced only after the copy above, because at() reads the old drawing.
  puzzle_.size = size;
  puzzle_.cells = std::move(cells);
  Commit(std::move(before));
  return true;
}

// A cell FIX fills takes the colour most of its filled neighbours have, so the picture keeps its look.
uint8_t WorkshopEditor::NeighbourColour(int cell) const {
  const int n = puzzle_.size, x = cell % n, y = cell / n;
  std::array<int, kMaxColors + 1> votes{};
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    if (x + dx >= 0 && x + dx < n && y + dy >= 0 && y + dy < n) ++votes[puzzle_.at(x + dx, y + dy)];
  // Empty neighbours do not vote. Ties go to the lowest colour number, and a cell with no filled
  // neighbour gets colour 1.
  votes[0] = 0;
  const auto best = std::max_element(votes.begin(), votes.end());
  return *best > 0 ? static_cast<uint8_t>(best - votes.begin()) : 1;
}

bool WorkshopEditor::Fix() {
  if (verdict_.Fair()) return false;
  const puzzle::FairFix fix = puzzle::FindFairFix(puzzle_.Grid());
  Drawing before{puzzle_.size, puzzle_.cells};
  // Cells are written one by one, so one filled early already votes for its later neighbours.
  for (int cell : fix.changed) puzzle_.cells[cell] = fix.fixed.cells[cell] ? NeighbourColour(cell) : 0;
  Commit(std::move(before));
  // Set after Commit, which clears the marks.
  fixCells_ = fix.changed;
  return true;
}

void WorkshopEditor::Commit(Drawing before) {
  undo_.push_back(std::move(before));
  if (undo_.size() > kMaxUndo) undo_.erase(undo_.begin());
  redo_.clear();
  fixCells_.clear();
  puzzle_.solved = false;  // a changed picture has not been solved yet
  puzzle_.playState.clear();
  verdict_ = puzzle::CheckFairness(puzzle_.Grid());
}

void WorkshopEditor::Restore(const Drawing& drawing) {
  puzzle_.size = drawing.size;
  puzzle_.cells = drawing.cells;
  fixCells_.clear();
  puzzle_.solved = false;
  puzzle_.playState.clear();
  verdict_ = puzzle::CheckFairness(puzzle_.Grid());
}

bool WorkshopEditor::Undo() {
  if (undo_.empty()) return false;
  // The current drawing is saved before Restore overwrites it, and the stored one is popped only
  // afterwards because Restore reads it by reference.
  redo_.push_back({puzzle_.size, puzzle_.cells});
  Restore(undo_.back());
  undo_.pop_back();
  return true;
}

bool WorkshopEditor::Redo() {
  if (redo_.empty()) return false;
  // Needs no limit check: Redo only gives back steps that Undo took off.
  undo_.push_back({puzzle_.size, puzzle_.cells});
  Restore(redo_.back());
  redo_.pop_back();
  return true;
}

}  // namespace workshop
