/*
 * Measures text with SDL_ttf faces at the nearest whole pixel size, then scales the result back to
 * the size asked for. Sizes of zero or less measure 0, and the faces come from, and stay owned by,
 * the SdlFonts passed in.
 */
#include "engine/sdl/sdl_font_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {
// Faces exist at whole pixel sizes; a size in between is measured on the nearest and scaled.
int FacePixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

float SdlFontMetrics::Width(std::string_view font, float size, bool bold, bool italic, std::string_view utf8) {
  if (utf8.empty() || size <= 0) return 0;
  int px = FacePixels(size);
  TTF_Font* face = fonts_.Get(font, px, bold, italic);
  int w = 0, h = 0;
  if (!face || TTF_SizeUTF8(face, std::string(utf8).c_str(), &w, &h) != 0) return 0;
  // At size 12.4 the face is 12 pixels, so a measured 60 becomes 60 * 12.4 / 12 = 62.
  return w * size / px;
}

float SdlFontMetrics::LineHeight(std::string_view font, float size) {
  if (size <= 0) return 0;
  int px = FacePixels(size);
  TTF_Font* face = fonts_.Get(font, px, false, false);
  // Without a face, 1.2 times the size still gives lines some spacing.
  return face ? TTF_FontLineSkip(face) * size / px : size * 1.2f;
}

float SdlFontMetrics::Ascent(std::string_view font, float size) {
  if (size <= 0) return 0;
  int px = FacePixels(size);
  TTF_Font* face = fonts_.Get(font, px, false, false);
  return face ? TTF_FontAscent(face) * size / px : size;
}

}  // namespace engine
