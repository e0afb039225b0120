#include "engine/sdl/sdl_picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

PicturePtr SdlPictureLoader::Load(const std::filesystem::path& file, std::string* error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  auto picture = std::make_shared<Picture>(rgba->w, rgba->h);
  std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * rgba->h);
  SDL_LockSurface(rgba);
  // SDL rows run top to bottom; pictures start at the bottom row.
  for (int row = 0; row < rgba->h; ++row) {
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->h - 1 - row) * rgba->pitch;
    std::memcpy(&pixels[static_cast<size_t>(row) * rgba->w], src, static_cast<size_t>(rgba->w) * sizeof(Color32));
  }
  SDL_UnlockSurface(rgba);
  picture->SetPixels(0, 0, rgba->w, rgba->h, pixels);
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace engine
