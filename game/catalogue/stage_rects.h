#pragma once
// Where a stage's pictures lie on the atlas (bottom-left origin, after ReSetY).
#include <optional>

#include "game/catalogue/chapter.h"
#include "game/catalogue/rect_int.h"

namespace Picross {

RectInt StageRect(const Stage& stage);

// Sub-puzzle k: column k mod xCount, row k div xCount (row 0 on top). The left edge adds the
// widths of the top row's entries left of the column; the bottom edge adds, for each row below,
// the height of that row's rightmost entry. nullopt when k or the grid does not fit splitInfos.
std::optional<RectInt> SplitRect(const Stage& stage, int k);

}  // namespace Picross
