#pragma once
// Script lines that solve a small stage of the shipped chapters with the keypad: the cursor
// starts on the top-left cell, arrows walk it row by row, fill marks each cell of the picture.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/sdl_picture_loader.h"

namespace reliability {

// Rows of the solution, top row first; true where the picture's pixel is fully opaque.
inline std::vector<std::vector<bool>> Solution(int chapter, int stage) {
  const std::filesystem::path assets = std::filesystem::path(RAVELUNE_SOURCE_DIR) / "assets";
  char record[64];
  std::snprintf(record, sizeof record, "JsonFiles/Chapter/chapter%02d.json", chapter);
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(assets / record));
  const nlohmann::json& s = doc["stages"][stage - 1];
  std::string error;
  engine::PicturePtr atlas = engine::SdlPictureLoader().Load(assets / "atlas.png", &error);
  if (!atlas) throw std::runtime_error(error);
  const int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
  std::vector<std::vector<bool>> rows(h, std::vector<bool>(w));
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) rows[r][c] = atlas->GetPixel(x + c, atlas->height() - 1 - (y + r)).a == 255;
  return rows;
}

// The key presses; the last fill is the solving touch. The first arrow only turns the keypad on.
inline std::vector<std::string> SolvingKeys(int chapter, int stage) {
  std::vector<std::string> keys = {"key right", "key left"};
  int atRow = 0, atColumn = 0;
  const auto rows = Solution(chapter, stage);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      if (!rows[r][c]) continue;
      for (; atRow < r; ++atRow) keys.push_back("key down");
      for (; atColumn < c; ++atColumn) keys.push_back("key right");
      for (; atColumn > c; --atColumn) keys.push_back("key left");
      keys.push_back("key fill");
    }
  return keys;
}

// A whole run with the puzzle open (--play CHAPTER:STAGE): the solving keys once the board is in,
// then what follows the solve (by default the clear's own sequence, then quit).
inline std::string SolvingScript(int chapter, int stage, const std::string& tail = "wait 3\nquit\n") {
  std::string script = "wait 6\n";
  for (const std::string& key : SolvingKeys(chapter, stage)) script += key + "\n";
  return script + tail;
}

}  // namespace reliability
