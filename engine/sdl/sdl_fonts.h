#pragma once
// The game's font faces opened through SDL_ttf, one TTF_Font per face, style and pixel size.
// Font "" is the default face; another name is looked for as NAME.ttf beside the default face,
// and falls back to the default face (with one log line) when there is none or it is damaged.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/sdl/font_finder.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
 public:
  SdlFonts() = default;
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Starts SDL_ttf and checks the default faces open and draw Latin letters, digits and Hangul;
  // false with a message naming the file otherwise.
  bool Open(const FontFiles& files, std::string& error);

  // The face at a pixel size (clamped to 1..1000); nullptr only when its file cannot be read.
  TTF_Font* Get(std::string_view name, int pixelSize, bool bold, bool italic);

 private:
  static constexpr int kCheckSize = 16;
  std::filesystem::path FileFor(std::string_view name, bool bold);
  // Why a face is unfit to draw the game's texts; "" when it is fine.
  static std::string Damage(TTF_Font* font);

  FontFiles files_;
  bool ttfStarted_ = false;
  std::map<std::tuple<std::string, int, bool, bool>, TTF_Font*> faces_;
  std::map<std::string, std::filesystem::path, std::less<>> named_;
};

}  // namespace engine
