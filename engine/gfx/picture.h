#pragma once
// RGBA pictures with the origin at the bottom-left pixel (row 0 is the bottom row).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Picture {
 public:
  Picture(int width, int height);  // transparent
  // Writes a picture's pixels (width x height, bottom row first) into out; false with a reason
  // when it cannot.
  using Decoder = std::function<bool(Color32* out, std::string* error)>;
  // A picture of known size whose pixels are decoded on first use, so a picture no screen shows
  // costs no decoding and no memory. A failed decode leaves it transparent, with a warning
  // naming source.
  static std::shared_ptr<Picture> Deferred(int width, int height, std::string source, Decoder decode);
  // Decodes a deferred picture now; false with the reason (and no warning) when it cannot, the
  // picture then being transparent. True for a picture whose pixels are there already.
  bool DecodeNow(std::string* error);
  int width() const { return width_; }
  int height() const { return height_; }

  Color32 GetPixel(int x, int y) const;  // outside: transparent
  // Block of w x h pixels starting at (x, y), rows bottom to top; parts outside are transparent.
  std::vector<Color32> GetPixels(int x, int y, int w, int h) const;
  void SetPixel(int x, int y, Color32 c);  // outside: ignored
  void SetPixels(int x, int y, int w, int h, const std::vector<Color32>& pixels);
  void Fill(Color32 c);
  // Marks pending writes as committed; the renderer re-uploads when version() changes.
  void Apply() { ++version_; }
  uint64_t version() const { return version_; }

  FilterMode filterMode = FilterMode::Bilinear;

  const std::vector<Color32>& pixels() const {  // bottom row first
    if (decode_) Decode(nullptr);
    return pixels_;
  }
  bool decoded() const { return !decode_; }

 private:
  bool Decode(std::string* error) const;  // without error: a warning when it fails

  int width_, height_;
  mutable std::vector<Color32> pixels_;
  mutable Decoder decode_;  // set until the deferred pixels are decoded
  std::string source_;
  uint64_t version_ = 1;
};

using PicturePtr = std::shared_ptr<Picture>;

// Decodes image files into pictures; the desktop runtime installs the SDL_image one.
class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // nullptr (and a message in error) when the file cannot be read; a picture may be deferred
  // (see Picture::Deferred), its pixels' damage then found when it is decoded.
  virtual PicturePtr Load(const std::filesystem::path& file, std::string* error) = 0;
};

namespace Pictures {
void SetLoader(std::unique_ptr<PictureLoader> loader);
bool HasLoader();
// Loads AssetRoot()/relative once and caches it; nullptr with a warning line on failure.
PicturePtr Load(const std::string& relative);
// Loads any file (a player's own picture) through the installed loader, uncached and decoded now;
// nullptr with the reason in error when there is no loader, the file is no picture or it has
// more than maxPixels pixels (refused before a deferred picture is decoded).
PicturePtr LoadFile(const std::filesystem::path& file, std::string* error, std::size_t maxPixels);
// Drops the cached copy, so the picture is freed once its last user lets go (large pictures
// that are shown one group at a time).
void Release(const std::string& relative);
void ClearCache();
}  // namespace Pictures

}  // namespace engine
