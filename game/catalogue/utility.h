#pragma once
// Small shared helpers of the game.
#include "engine/gfx/picture.h"
#include "game/catalogue/rect_int.h"

class Utility {
 public:
  // 1 when the system language is Korean, 0 otherwise: the index into every two-language text.
  static int GetLanguage();
  // The font size of body text in that language: Korean is set a little smaller.
  static int BodyTextSize();
  // Reads rect (x, y from the bottom-left corner) from source and writes it as the whole content
  // of output, which must be rect's size, then commits the pixels so the picture can be drawn.
  static void CopyColor(const engine::Picture& source, engine::Picture& output, const RectInt& rect);
};
