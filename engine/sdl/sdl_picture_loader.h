#pragma once
// Decodes image files with SDL_image into RGBA pictures whose row 0 is the bottom row.
// Needs no window or renderer. PNG files are decoded when their pixels are first used (their
// size is read from the header); Picture::DecodeNow tells whether one decodes.
#include "engine/gfx/picture.h"

namespace engine {

class SdlPictureLoader : public PictureLoader {
 public:
  PicturePtr Load(const std::filesystem::path& file, std::string* error) override;
};

}  // namespace engine
