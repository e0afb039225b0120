#pragma once
// Decodes image files with SDL_image into RGBA pictures whose row 0 is the bottom row.
// Needs no window or renderer. PNG files are decoded when their pixels are first used (their
// size is read from the header); Picture::DecodeNow tells whether one decodes.
#include <cstdint>

#include "engine/gfx/picture.h"

namespace engine {

class SdlPictureLoader : public PictureLoader {
 public:
  // Larger PNG pictures are refused unread: 64 MB once decoded, past any picture of
  // the game and any photo a player brings.
  static constexpr uint64_t kMostPixels = 4096u * 4096u;
  PicturePtr Load(const std::filesystem::path& file, std::string* error) override;
};

}  // namespace engine
