#pragma once
// The editor's view of a drawing, drawn into one picture: paper-coloured empty cells, the
// palette's colours, grid lines with every fifth one stronger, a red dot on every cell line
// logic cannot settle and a gold frame on every cell the last FIX changed. Also the small
// thumbnail of a solved puzzle for the list.
#include <vector>

#include "engine/gfx/picture.h"
#include "game/workshop/workshop_puzzle.h"

namespace workshop {

inline constexpr int kBoardPixels = 600;

// Cells are kBoardPixels / size pixels wide; the picture is redrawn whole.
void DrawBoard(engine::Picture& picture, const WorkshopPuzzle& puzzle, const std::vector<int>& unsettled,
               const std::vector<int>& fixed);
// One pixel a cell, transparent where empty.
engine::PicturePtr Thumbnail(const WorkshopPuzzle& puzzle);

}  // namespace workshop
