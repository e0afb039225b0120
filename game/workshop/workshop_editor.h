#pragma once
// The drawing being made in the workshop: strokes of one colour along a straight run of cells
// (as on the board), undo and redo over whole drawings, a change of size, and FIX as one more
// undoable step. The fairness verdict is kept current after every change.
#include <cstdint>
#include <vector>

#include "game/workshop/workshop_puzzle.h"
#include "puzzle/fairness.h"

namespace workshop {

class WorkshopEditor {
 public:
  static constexpr size_t kMaxUndo = 100;

  explicit WorkshopEditor(WorkshopPuzzle puzzle);

  const WorkshopPuzzle& puzzle() const { return puzzle_; }
  WorkshopPuzzle& record() { return puzzle_; }  // name, solved and play state; not the drawing
  const puzzle::FairnessVerdict& verdict() const { return verdict_; }
  const std::vector<int>& fixCells() const { return fixCells_; }  // the cells the last FIX changed

  // The cells from (x0, y0) to the cell under (x1, y1) along the axis the stroke moved most.
  static std::vector<int> Run(int size, int x0, int y0, int x1, int y1);
  // What a stroke that starts on `start` paints: a cell already in `colour` turns the stroke
  // into an eraser, as the fill tool empties filled cells on the board.
  uint8_t StrokeColour(int start, uint8_t colour) const;
  // False when nothing changed (no undo step then).
  bool Paint(const std::vector<int>& cells, uint8_t colour);
  bool Resize(int size);  // keeps the top-left part of the drawing
  bool Fix();             // false when the drawing is fair already
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

 private:
  struct Drawing {
    int size;
    std::vector<uint8_t> cells;
  };
  void Commit(Drawing before);
  void Restore(const Drawing& drawing);
  uint8_t NeighbourColour(int cell) const;

  WorkshopPuzzle puzzle_;
  puzzle::FairnessVerdict verdict_;
  std::vector<int> fixCells_;
  std::vector<Drawing> undo_, redo_;
};

}  // namespace workshop
