#include "engine/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

SdlFonts::~SdlFonts() {
  for (auto& [key, font] : faces_) TTF_CloseFont(font);
  if (open_) TTF_Quit();
}

bool SdlFonts::Open(const FontFiles& files, std::string& error) {
  if (!open_ && TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  open_ = true;
  files_ = files;
  if (!Get(16, false)) {
    error = "cannot open the font " + files.regular.string() + ": " + TTF_GetError();
    return false;
  }
  return true;
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  const auto& file = bold ? files_.bold : files_.regular;
  // At SDL_ttf's default 72 dpi a point is a pixel.
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!font) {
    Log::Error("cannot open the font " + file.string() + ": " + TTF_GetError());
    return nullptr;
  }
  if (bold && files_.bold == files_.regular) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  faces_[key] = font;
  return font;
}

int SdlFonts::LineWidth(TTF_Font* font, std::string_view utf8) const {
  if (!font || utf8.empty()) return 0;
  int w = 0, h = 0;
  std::string text(utf8);
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

}  // namespace engine
