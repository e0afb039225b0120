#pragma once
// A picture file turned into a drawing: fitted whole into the square grid, its colours reduced
// to a few by clustering, and one cluster taken as the background (empty cells). Transparent
// parts are always background.
#include <vector>

#include "engine/gfx/picture.h"
#include "game/workshop/workshop_puzzle.h"

namespace workshop {

enum class ImportBackground {
  Border,  // the colour most seen along the picture's edge
  Light,   // the lightest colour
  Dark,    // the darkest colour
};

struct ImportChoice {
  int size = 15;
  int colours = 2;  // colours of the puzzle, 1 to kMaxColors, besides the background
  ImportBackground background = ImportBackground::Border;
};

WorkshopPuzzle ImportPicture(const engine::Picture& picture, const ImportChoice& choice);

}  // namespace workshop
