/*
 * Copies a puzzle picture into three grids of equal size and decides how the puzzle opens. The
 * palette is gathered while the pixels are read and must be complete before transparent cells are
 * recoloured, hence the second pass. The flips come last because the picture is read from the
 * bottom row up.
 */
#include "game/catalogue/map_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Picross {

MapData BuildMapData(const engine::Picture& source, int width, int height) {
  MapData map;
  std::vector<engine::Color32> palette;
  for (int y = 0; y < height; ++y) {
    auto& cells = map.aMapData.emplace_back();
    auto& colors = map.aMapDataColor.emplace_back();
    auto& colors2 = map.aMapDataColor2.emplace_back();
    for (int x = 0; x < width; ++x) {
      engine::Color32 pixel = source.GetPixel(x, y);
      colors.push_back(engine::ToColor(pixel));
      colors2.push_back(engine::ToColor(pixel));
      if (pixel.a != 0 && std::find(palette.begin(), palette.end(), pixel) == palette.end()) palette.push_back(pixel);
      // A pixel with alpha 128 makes an empty cell, yet its colour joins the palette and stays as
      // it is in aMapDataColor2.
      cells.push_back(pixel.a == 255 ? 1 : 0);
    }
  }
  std::reverse(map.aMapData.begin(), map.aMapData.end());
  std::reverse(map.aMapDataColor.begin(), map.aMapDataColor.end());

  if (palette.empty()) {
    engine::Log::Warning("puzzle picture has no visible pixel; its empty cells keep their own colour");
  } else {
    for (auto& row : map.aMapDataColor2)
      for (engine::Color& color : row)
        if (color.a == 0)
          color = engine::ToColor(palette[engine::Random::Range(0, static_cast<int>(palette.size()) - 1)]);
  }
  std::reverse(map.aMapDataColor2.begin(), map.aMapDataColor2.end());
  return map;
}

OpenMode DecideOpenMode(bool solved, int viewedChapter, int progressChapter, const Stage& stage) {
  // With progress chapter 3, an unsolved puzzle opens normally in chapter 3 but as solved in
  // chapter 2.
  if (!solved && viewedChapter >= progressChapter) return OpenMode::Normal;
  if (viewedChapter == 1 && stage.index == 1 && stage.iClearIdx == 0) return OpenMode::Normal;
  return OpenMode::Clear;
}

}  // namespace Picross
