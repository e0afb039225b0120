/*
 * Holds RGBA pixel blocks in memory and shares those loaded from asset files through a cache keyed
 * by path. A picture either has its pixels from the start or carries a decoder that runs at the
 * first access to them. Load gives all callers of one path the same picture while somebody still
 * holds it; LoadFile goes round the cache and decodes at once. Both use the one loader kept in
 * state(), so SetLoader has to come before either can return a picture.
 */
#include "engine/gfx/picture.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace engine {

Picture::Picture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

// Starts as 0 x 0 so that the constructor allocates nothing, then sets the real size. Until Decode
// runs, width() and height() are right while pixels_ is empty.
std::shared_ptr<Picture> Picture::Deferred(int width, int height, std::string source, Decoder decode) {
  auto picture = std::make_shared<Picture>(0, 0);
  picture->width_ = std::max(0, width);
  picture->height_ = std::max(0, height);
  picture->source_ = std::move(source);
  picture->decode_ = std::move(decode);
  return picture;
}

// Const because a mere read can trigger it, hence the mutable members. The caller checks that
// decode_ is set. It is cleared before the decoder runs, so a decoder runs at most once, even when
// it fails.
bool Picture::Decode(std::string* error) const {
  Decoder decode = std::move(decode_);
  decode_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{});
  std::string why;
  if (decode(pixels_.data(), &why)) return true;
  // A decoder that failed half way may have written some rows; they are wiped so the result is
  // wholly transparent.
  std::fill(pixels_.begin(), pixels_.end(), Color32{});
  if (why.empty()) why = "unknown error";
  if (error)
    *error = why;
  else
    Log::Warning("Cannot decode the picture " + source_ + ": " + why + "; it stays transparent");
  return false;
}

bool Picture::DecodeNow(std::string* error) { return !decode_ || Decode(error); }

Color32 Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Rows are stored one after another from the bottom: in a picture 4 wide, (1, 2) is index 2 * 4
  // + 1 = 9.
  return pixels()[static_cast<size_t>(y) * width_ + x];
}

std::vector<Color32> Picture::GetPixels(int x, int y, int w, int h) const {
  if (w <= 0 || h <= 0) return {};
  std::vector<Color32> block(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) block[static_cast<size_t>(row) * w + col] = GetPixel(x + col, y + row);
  return block;
}

void Picture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Decoding has to come first: pixels_ is still empty before it, and a later decode would
  // overwrite the new pixel.
  if (decode_) Decode(nullptr);
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Picture::SetPixels(int x, int y, int w, int h, const std::vector<Color32>& pixels) {
  if (w <= 0 || h <= 0) return;
  if (pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
    Log::Warning("Picture::SetPixels: " + std::to_string(pixels.size()) + " pixels given for a block of " +
                 std::to_string(w) + " x " + std::to_string(h) + "; nothing written");
    return;
  }
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) SetPixel(x + col, y + row, pixels[static_cast<size_t>(row) * w + col]);
}

void Picture::Fill(Color32 c) {
  // Needed although every pixel is replaced: it gives pixels_ its size and uses up the decoder,
  // which would otherwise undo the fill later.
  if (decode_) Decode(nullptr);
  std::fill(pixels_.begin(), pixels_.end(), c);
}

namespace Pictures {
namespace {
struct State {
  std::unique_ptr<PictureLoader> loader;
  // Weak: a picture is freed once nothing shows it (the splash's, when the splash is gone).
  std::unordered_map<std::string, std::weak_ptr<Picture>> cache;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void SetLoader(std::unique_ptr<PictureLoader> loader) {
  state().loader = std::move(loader);
  state().cache.clear();
}

bool HasLoader() { return state().loader != nullptr; }

PicturePtr Load(const std::string& relative) {
  State& s = state();
  std::filesystem::path file = AssetPath(relative);
  std::string key = file.lexically_normal().string();  // the asset root can change (--assets, tests)
  if (auto it = s.cache.find(key); it != s.cache.end()) {
    if (PicturePtr alive = it->second.lock()) return alive;
    // The expired entry has to go, because emplace below does not replace an existing key.
    s.cache.erase(it);
  }
  if (!s.loader) {
    Log::Warning("Cannot load the picture " + file.string() + ": no picture loader is installed");
    return nullptr;
  }
  std::string error;
  PicturePtr picture = s.loader->Load(file, &error);
  // Failures are not cached, so the next call tries the file again.
  if (!picture) {
    Log::Warning("Cannot load the picture " + file.string() + ": " + (error.empty() ? "unknown error" : error));
    return nullptr;
  }
  s.cache.emplace(key, picture);
  return picture;
}

PicturePtr LoadFile(const std::filesystem::path& file, std::string* error, std::size_t maxPixels) {
  State& s = state();
  if (!s.loader) {
    if (error) *error = "no picture loader is installed";
    return nullptr;
  }
  std::string why;
  PicturePtr picture = s.loader->Load(file, &why);
  // Checked before decoding, which is what allocates a deferred picture's pixels. The cast makes
  // the product a size_t rather than an int.
  if (picture && static_cast<std::size_t>(picture->width()) * picture->height() > maxPixels) {
    why = std::to_string(picture->width()) + " x " + std::to_string(picture->height()) + " pixels is too large";
    picture = nullptr;
  }
  if (picture && !picture->DecodeNow(&why)) picture = nullptr;
  if (!picture && error) *error = why.empty() ? "unknown error" : why;
  return picture;
}

// The key must be built exactly as in Load, or the entry is not found.
void Release(const std::string& relative) { state().cache.erase(AssetPath(relative).lexically_normal().string()); }

void ClearCache() { state().cache.clear(); }

}  // namespace Pictures
}  // namespace engine
