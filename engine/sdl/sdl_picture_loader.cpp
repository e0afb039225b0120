/*
 * Loads image files as pictures whose pixels come from a callback. For a PNG, Load reads just the
 * header and leaves decoding to the callback; a file whose header PngSize does not accept is
 * decoded on the spot. Both paths end in Convert, which flips the rows and writes RGBA into the
 * buffer it is given.
 */
#include "engine/sdl/sdl_picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>

namespace engine {
namespace {

// Width and height from a PNG file's header, without decoding it.
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
  unsigned char head[24];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The first chunk's type sits at bytes 12 to 15, and IHDR puts the width at 16 and the height at
  // 20, high byte first: 00 00 01 40 is 320.
  if (!std::equal(kSignature, kSignature + 8, head) || !std::equal(head + 12, head + 16, "IHDR")) return false;
  auto u32 = [&](int at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
  };
  uint32_t w = u32(16), h = u32(20);
  // A side of zero or above 32768 is refused, which sends the file to the immediate decode in
  // Load.
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Converts a decoded surface row by row straight into out (bottom row first).
bool Convert(SDL_Surface& surface, Color32* out, std::string* error) {
  bool ok = true;
  SDL_LockSurface(&surface);
  // SDL rows run top to bottom; pictures start at the bottom row.
  for (int row = 0; ok && row < surface.h; ++row) {
    // In a surface 3 rows high, output row 0 reads source row 2. Rows are pitch bytes apart, which
    // can be more than their pixels take.
    const auto* src =
        static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - row) * surface.pitch;
    if (SDL_ConvertPixels(surface.w, 1, surface.format->format, src, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                          out + static_cast<size_t>(row) * surface.w, surface.w * 4) != 0) {
      if (error) *error = SDL_GetError();
      ok = false;
    }
  }
  SDL_UnlockSurface(&surface);
  return ok;
}

bool Decode(const std::filesystem::path& file, int width, int height, Color32* out, std::string* error) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return false;
  }
  // Convert writes as many pixels as the surface has, so a size other than the announced one would
  // not fit out.
  if (loaded->w != width || loaded->h != height) {
    if (error) *error = "its size is not the one its header gave";
    return false;
  }
  return Convert(*loaded, out, error);
}

}  // namespace

PicturePtr SdlPictureLoader::Load(const std::filesystem::path& file, std::string* error) {
  int width = 0, height = 0;
  if (PngSize(file, width, height))
    return Picture::Deferred(width, height, file.string(), [file, width, height](Color32* out, std::string* why) {
      return Decode(file, width, height, out, why);
    });
  // Another format: decoded now, so a file that cannot be read is reported at once.
  std::shared_ptr<SDL_Surface> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  // The callback shares the surface, keeping it alive for as long as the callback exists.
  PicturePtr picture = Picture::Deferred(loaded->w, loaded->h, file.string(), [loaded](Color32* out, std::string* why) {
    return Convert(*loaded, out, why);
  });
  if (!picture->DecodeNow(error)) return nullptr;
  return picture;
}

}  // namespace engine
