#pragma once
// The game's font faces opened through SDL_ttf, one TTF_Font per face and pixel size.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/sdl/font_finder.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
 public:
  SdlFonts() = default;
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Starts SDL_ttf and checks the files open; false with a message otherwise.
  bool Open(const FontFiles& files, std::string& error);
  bool isOpen() const { return open_; }

  // The face at a pixel size (at least 1); nullptr only when the file stopped being readable.
  TTF_Font* Get(int pixelSize, bool bold);
  // Width in pixels of one line of UTF-8 text.
  int LineWidth(TTF_Font* font, std::string_view utf8) const;

 private:
  FontFiles files_;
  bool open_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> faces_;
};

}  // namespace engine
