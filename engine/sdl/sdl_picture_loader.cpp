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

// Width and height from a JPEG file's frame header, without decoding it; false when it is no
// JPEG or its markers end before a frame header.
bool JpegSize(const std::filesystem::path& file, uint32_t& width, uint32_t& height) {
  std::ifstream in(file, std::ios::binary);
  auto byte = [&]() { return in.get(); };
  if (byte() != 0xff || byte() != 0xd8) return false;
  for (int segments = 0; segments < 1000 && in; ++segments) {
    int marker = byte();
    if (marker != 0xff) return false;
    while (marker == 0xff) marker = byte();  // fill bytes
    if (marker < 0 || marker == 0xd9 || marker == 0xda) return false;  // the image data came first
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // markers without a body
    const int length = (byte() << 8) | byte();
    if (length < 2) return false;
    // Frame headers: every SOFn but DHT (c4), JPG (c8) and DAC (cc).
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      byte();  // sample precision
      const int h = (byte() << 8) | byte(), w = (byte() << 8) | byte();
      if (!in) return false;
      width = static_cast<uint32_t>(w);
      height = static_cast<uint32_t>(h);
      return true;
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return false;
}

// A small file can hold a huge picture; decoding one the memory cannot take would end the game.
bool TooLargeToHold(uint32_t width, uint32_t height, std::string* error) {
  if (width != 0 && height != 0 && uint64_t{width} * height <= SdlPictureLoader::kMostPixels) return false;
  if (error)
    *error = "it is " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels, too large: the game takes pictures of up to " +
             std::to_string(SdlPictureLoader::kMostPixels) + " pixels";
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
  uint32_t pngWidth = 0, pngHeight = 0;
  if (PngSize(file, pngWidth, pngHeight)) {
    if (TooLargeToHold(pngWidth, pngHeight, error)) return nullptr;
    const int width = static_cast<int>(pngWidth), height = static_cast<int>(pngHeight);
    return Picture::Deferred(width, height, file.string(), [file, width, height](Color32* out, std::string* why) {
      return Decode(file, width, height, out, why);
    });
  }
  // Another format: decoded now, so a file that cannot be read is reported at once.
  uint32_t jpegWidth = 0, jpegHeight = 0;
  if (JpegSize(file, jpegWidth, jpegHeight) && TooLargeToHold(jpegWidth, jpegHeight, error)) return nullptr;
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
