#pragma once
// The game's font faces opened through SDL_ttf, one TTF_Font per face, style and pixel size.
// Font "" is the default face; another name is looked for as NAME.ttf beside the default face,
// and falls back to the default face (with one warning) when there is none.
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

  // Starts SDL_ttf and checks the default face opens; false with a message otherwise.
  bool Open(const FontFiles& files, std::string& error);

  // The face at a pixel size (clamped to 1..1000); nullptr only when its file cannot be read.
  TTF_Font* Get(std::string_view name, int pixelSize, bool bold, bool italic);

 private:
  std::filesystem::path FileFor(std::string_view name, bool bold);

  FontFiles files_;
  bool ttfStarted_ = false;
  std::map<std::tuple<std::string, int, bool, bool>, TTF_Font*> faces_;
  std::map<std::string, std::filesystem::path, std::less<>> named_;
};

}  // namespace engine
