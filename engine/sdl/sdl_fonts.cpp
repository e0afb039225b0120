/*
 * Resolves a font name to a file, opens it at a pixel size and style, and caches it so that later
 * requests return the same pointer. Open must succeed first, because it starts SDL_ttf and sets
 * the paths FileFor reads. The fonts belong to this cache until its destructor closes them, so
 * callers must not close them or use them afterwards.
 */
#include "engine/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

SdlFonts::~SdlFonts() {
  // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes after.
  for (auto& [key, font] : faces_) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

bool SdlFonts::Open(const FontFiles& files, std::string& error) {
  if (!ttfStarted_ && TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  files_ = files;
  // Opening the regular face proves its file readable, and the face stays cached.
  if (!Get("", 16, false, false)) {
    error = "cannot open the font " + files.regular.string() + ": " + TTF_GetError();
    return false;
  }
  return true;
}

std::filesystem::path SdlFonts::FileFor(std::string_view name, bool bold) {
  if (name.empty()) return bold ? files_.bold : files_.regular;
  auto it = named_.find(name);
  if (it == named_.end()) {
    std::filesystem::path file = files_.regular.parent_path() / (std::string(name) + ".ttf");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      Log::Warning("no font named \"" + std::string(name) + "\" beside " + files_.regular.string() +
                   "; using the default font");
      file.clear();
    }
    // An empty path records a failed lookup, so the disk check and the warning happen once per
    // name.
    it = named_.emplace(std::string(name), file).first;
  }
  return it->second.empty() ? (bold ? files_.bold : files_.regular) : it->second;
}

TTF_Font* SdlFonts::Get(std::string_view name, int pixelSize, bool bold, bool italic) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  // Built from the clamped size, so requests for 1000 and 1500 pixels share one face.
  auto key = std::make_tuple(std::string(name), pixelSize, bold, italic);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  std::filesystem::path file = FileFor(name, bold);
  // At SDL_ttf's default 72 dpi a point is a pixel.
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!font) {
    Log::Error("cannot open the font " + file.string() + ": " + TTF_GetError());
    return nullptr;
  }
  int style = TTF_STYLE_NORMAL;
  if (bold && (!name.empty() || files_.bold == files_.regular)) style |= TTF_STYLE_BOLD;  // no bold face
  if (italic) style |= TTF_STYLE_ITALIC;                                                  // Nanum has no italic faces
  TTF_SetFontStyle(font, style);
  faces_[key] = font;
  return font;
}

}  // namespace engine
