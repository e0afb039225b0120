/*
 * Opens font files through SDL_ttf and keeps each face open for reuse. Open must come first: it
 * starts SDL_ttf, stores the default paths and tests both default faces by drawing sample text.
 * After that Get looks in faces_ and, on a miss, takes a path from FileFor, opens it and sets its
 * style. FileFor records in named_ which names have a usable file, judged by the same drawing
 * test.
 */
#include "engine/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

// Reads pixels as 32-bit values, which fits the ARGB surfaces SDL_ttf's blended rendering makes,
// and stops at the first one with alpha above 0.
bool HasInk(SDL_Surface& surface) {
  SDL_LockSurface(&surface);
  bool ink = false;
  for (int y = 0; !ink && y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; !ink && x < surface.w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], surface.format, &r, &g, &b, &a);
      ink = a > 0;
    }
  }
  SDL_UnlockSurface(&surface);
  return ink;
}

}  // namespace

std::string SdlFonts::Damage(TTF_Font* font) {
  // A face that opens can still be cut short past its tables (a truncated file) and then draws
  // nothing: each kind of glyph the game shows must come out as ink.
  static constexpr const char* kSamples[] = {"Ag", "0123456789", "\xea\xb0\x80\xed\x9e\xa3"};  // 가힣
  for (const char* sample : kSamples) {
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, sample, SDL_Color{255, 255, 255, 255});
    // A null surface means the rendering itself failed; that counts as no ink.
    const bool inked = drawn && HasInk(*drawn);
    if (drawn) SDL_FreeSurface(drawn);
    if (!inked) return std::string("it draws nothing for \"") + sample + "\"";
  }
  return "";
}

SdlFonts::~SdlFonts() {
  // Faces have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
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
  for (bool bold : {false, true}) {
    const std::filesystem::path& file = bold ? files.bold : files.regular;
    // Going through Get leaves both checked faces in faces_ at size 16.
    TTF_Font* face = Get("", kCheckSize, bold, false);
    if (!face) {
      error = "cannot open the font " + file.string() + ": " + TTF_GetError();
      return false;
    }
    if (std::string damage = Damage(face); !damage.empty()) {
      error = "the font " + file.string() + " is damaged: " + damage + "; reinstall the Debian package fonts-nanum";
      return false;
    }
  }
  return true;
}

std::filesystem::path SdlFonts::FileFor(std::string_view name, bool bold) {
  if (name.empty()) return bold ? files_.bold : files_.regular;
  // An empty path in named_ marks a name already found unusable, so the file is tested and the log
  // line written once per name. Bold or regular default is chosen on each call, so one entry
  // serves both.
  auto it = named_.find(name);
  if (it == named_.end()) {
    std::filesystem::path file = files_.regular.parent_path() / (std::string(name) + ".ttf");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      Log::Warning("no font named \"" + std::string(name) + "\" beside " + files_.regular.string() +
                   "; using the default font");
      file.clear();
    } else if (TTF_Font* face = TTF_OpenFont(file.string().c_str(), kCheckSize); !face) {
      Log::Error("cannot open the font " + file.string() + ": " + TTF_GetError() + "; using the default font");
      file.clear();
    } else {
      if (std::string damage = Damage(face); !damage.empty()) {
        Log::Error("the font " + file.string() + " is damaged: " + damage + "; using the default font");
        file.clear();
      }
      TTF_CloseFont(face);
    }
    it = named_.emplace(std::string(name), file).first;
  }
  return it->second.empty() ? (bold ? files_.bold : files_.regular) : it->second;
}

TTF_Font* SdlFonts::Get(std::string_view name, int pixelSize, bool bold, bool italic) {
  // Clamped before the key is built, so sizes 1000 and 5000 share one face.
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_tuple(std::string(name), pixelSize, bold, italic);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  std::filesystem::path file = FileFor(name, bold);
  // At SDL_ttf's default 72 dpi a point is a pixel.
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  // A failed open is not stored: the next call for this key tries and logs again.
  if (!font) {
    Log::Error("cannot open the font " + file.string() + ": " + TTF_GetError());
    return nullptr;
  }
  int style = TTF_STYLE_NORMAL;
  if (bold && (!name.empty() || files_.bold == files_.regular)) style |= TTF_STYLE_BOLD;  // no bold face
  if (italic) style |= TTF_STYLE_ITALIC;                                                  // Nanum has no italic faces
  TTF_SetFontStyle(font, style);
  // faces_ owns the font from here; callers must not close it.
  faces_[key] = font;
  return font;
}

}  // namespace engine
