/*
 * Derives atlas rectangles from a stage's position and sizes. Pieces are stored row by row from
 * the top while y grows upward.
 */
#include "game/catalogue/stage_rects.h"

#include <cstdint>

namespace Picross {

RectInt StageRect(const Stage& stage) { return {stage.x, stage.y, stage.w, stage.h}; }

std::optional<RectInt> SplitRect(const Stage& stage, int k) {
  const int count = static_cast<int>(stage.splitInfos.size());
  // The 64-bit product cannot overflow, and a full grid keeps the indices below in range.
  if (k < 0 || k >= count || stage.xCount <= 0 || stage.yCount <= 0 || int64_t{stage.xCount} * stage.yCount != count)
    return std::nullopt;
  const int column = k % stage.xCount;
  const int row = k / stage.xCount;
  int left = stage.x;
  for (int i = 0; i < column; ++i) left += stage.splitInfos[i].w;
  int bottom = stage.y;
  // In a 2 x 2 grid, piece 1 adds the height of entry 3; piece 3 adds nothing.
  for (int below = 0; below < stage.yCount - 1 - row; ++below)
    bottom += stage.splitInfos[count - 1 - below * stage.xCount].h;
  const SplitInfo& split = stage.splitInfos[k];
  return RectInt{left, bottom, split.w, split.h};
}

}  // namespace Picross
