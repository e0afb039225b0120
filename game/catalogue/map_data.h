#pragma once
// Turning a puzzle's picture into the grids the board plays from, and the open mode.
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/picture.h"
#include "game/catalogue/chapter.h"

namespace Picross {

struct MapData {
  std::vector<std::vector<int>> aMapData;                  // 1 filled, 0 empty; row 0 on top
  std::vector<std::vector<engine::Color>> aMapDataColor;   // picture colours
  std::vector<std::vector<engine::Color>> aMapDataColor2;  // transparent cells take a palette colour
};

// Reads width x height pixels of source (bottom row first). Only fully opaque pixels are filled
// cells. Every visible colour joins the palette in order of first appearance; each fully
// transparent cell of aMapDataColor2 gets palette entry Random::Range(0, count - 1), so the last
// colour is drawn only when it is the only one.
MapData BuildMapData(const engine::Picture& source, int width, int height);

enum class OpenMode { Normal, Clear };

// Unsolved puzzles of the progress chapter open normally; solved ones, and every puzzle of an
// earlier chapter, open solved, except the tutorial puzzle (chapter 1, stage 1, slot 0).
OpenMode DecideOpenMode(bool solved, int viewedChapter, int progressChapter, const Stage& stage);

}  // namespace Picross
