#include "engine/sdl/sdl_picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>

namespace engine {
namespace {

// Width and height from a PNG file's header, without decoding it; false when it is no PNG.
bool PngSize(const std::filesystem::path& file, uint32_t& width, uint32_t& height) {
  unsigned char head[24];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head) || !std::equal(head + 12, head + 16, "IHDR")) return false;
  auto u32 = [&](int at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
  };
  width = u32(16);
  height = u32(20);
  return true;
}

// Converts a decoded surface row by row straight into out (bottom row first).
bool Convert(SDL_Surface& surface, Color32* out, std::string* error) {
  bool ok = true;
  SDL_LockSurface(&surface);
  // SDL rows run top to bottom; pictures start at the bottom row.
  for (int row = 0; ok && row < surface.h; ++row) {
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
  if (loaded->w != width || loaded->h != height) {
    if (error) *error = "its size is not the one its header gave";
    return false;
  }
  return Convert(*loaded, out, error);
}

}  // namespace

PicturePtr SdlPictureLoader::Load(const std::filesystem::path& file, std::string* error) {
  uint32_t pngWidth = 0, pngHeight = 0;
  if (PngSize(file, pngWidth, pngHeight)) {
    // A small file can hold a huge picture; decoding one the memory cannot take would end the game.
    if (pngWidth == 0 || pngHeight == 0 || uint64_t{pngWidth} * pngHeight > kMostPixels) {
      if (error)
        *error = "it is " + std::to_string(pngWidth) + " x " + std::to_string(pngHeight) +
                 " pixels, too large: the game takes pictures of up to " + std::to_string(kMostPixels) + " pixels";
      return nullptr;
    }
    const int width = static_cast<int>(pngWidth), height = static_cast<int>(pngHeight);
    return Picture::Deferred(width, height, file.string(), [file, width, height](Color32* out, std::string* why) {
      return Decode(file, width, height, out, why);
    });
  }
  // Another format: decoded now, so a file that cannot be read is reported at once.
  std::shared_ptr<SDL_Surface> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  PicturePtr picture = Picture::Deferred(loaded->w, loaded->h, file.string(), [loaded](Color32* out, std::string* why) {
    return Convert(*loaded, out, why);
  });
  if (!picture->DecodeNow(error)) return nullptr;
  return picture;
}

}  // namespace engine
