#pragma once
// Picks, among the render variants of a drawing, the stage picture whose pieces make the best
// puzzles: each one unique and line-solvable, neither too sparse nor too dense, not given away at
// a first look, with interior detail kept as empty cells. A piece that line logic cannot finish
// may be mended by flipping one to three of the cells it leaves open.
#include <string>
#include <vector>

#include "tools/pictures/cell_picture.h"
#include "tools/pictures/content_sources.h"
#include "tools/pictures/svg_sampler.h"
#include "tools/puzzle/difficulty_report.h"

namespace pictures {

struct Cut {
  int columns = 1, rows = 1, piece = 0;  // the picture is columns*piece x rows*piece cells
};

// What the stage's pieces should ask of a player: its chapter's band for their size.
struct DifficultyAim {
  puzzle::ScoreBand band{0, 1e9, 0};  // no bounds on a piece's score, and an aim of 0 steers nowhere
  bool forbid_free = false;           // no nearly free piece
};

struct ChosenPicture {
  CellPicture picture;
  std::string variant;                // what was chosen, for the tool's log
  std::vector<std::string> problems;  // pieces still not good; empty on success
};

ChosenPicture ChooseEmojiPicture(const SvgDrawing& drawing, const RenderChoices& choices, const Cut& cut,
                                 const DifficultyAim& aim = {});

// Problems of every piece of a finished picture ("piece 3: ..."), empty when all are good.
std::vector<std::string> PieceProblems(const CellPicture& picture, const Cut& cut);

}  // namespace pictures
