/*
 * Keeps textures in step with pictures by comparing version numbers. Get holds one full texture
 * per picture and fills it through Upload; GetScaled first calls Get, then renders a part of that
 * texture into a smaller cache of copies keyed by picture, part and size. Entries in both maps
 * carry a weak reference to the picture and the frame of last use, which EndFrame uses to drop
 * them. GetScaled switches the render target while it works and puts it back before returning.
 */
#include "engine/sdl/texture_cache.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {
constexpr uint64_t kKeepUnusedFrames = 300;  // ten seconds at 30 fps
// Scaled copies kept per picture: a picture being scaled by a tween would otherwise leave a copy
// of every size it passed through.
constexpr size_t kScaledCopiesPerPicture = 4;
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) Destroy(entry);
  for (auto& [key, entry] : scaled_) Destroy(entry);
}

// Clearing the pointer makes a second call harmless and tells Upload and GetScaled that a texture
// has to be made.
void TextureCache::Destroy(Entry& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
}

bool TextureCache::Upload(Entry& entry, const Picture& picture) {
  int pw = picture.width(), ph = picture.height();
  if (pw <= 0 || ph <= 0) return false;
  auto widen = [this](int n) { return !widenTiny_ || n >= 3 ? 1 : n == 1 ? 4 : 2; };  // to 4 pixels
  int kx = widen(pw), ky = widen(ph);
  // With widening on, a 1x2 picture becomes 4x4 and a 2x100 one 4x100.
  int w = pw * kx, h = ph * ky;
  // A texture of the right size is filled again in place, which keeps its filter and blend mode.
  if (!entry.texture || entry.width != w || entry.height != h) {
    Destroy(entry);
    // RGBA32 names the byte order in memory, which lets the rows below be copied as raw bytes,
    // four to a pixel.
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!entry.texture) {
      Log::Error(std::string("cannot make a texture of ") + std::to_string(w) + "x" + std::to_string(h) + ": " +
                 SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.width = w;
    entry.height = h;
    // Matches neither filter value, so Get sets the scale mode on the new texture.
    entry.filter = -1;
  }
  // Pictures keep their bottom row first; textures want the top row first.
  size_t rowBytes = static_cast<size_t>(w) * 4;
  scratch_.resize(rowBytes * h);
  const Color32* src = picture.pixels().data();
  for (int y = 0; y < h; ++y) {
    const Color32* row = src + static_cast<size_t>(y / ky) * pw;
    // Row 0 lands at h - 1. With ky at 2, y of 0 and 1 both read row 0 and fill the two lowest
    // rows.
    uint8_t* out = &scratch_[(h - 1 - y) * rowBytes];
    if (kx == 1)
      std::memcpy(out, row, rowBytes);
    else
      for (int x = 0; x < w; ++x) std::memcpy(out + x * 4, row + x / kx, 4);
  }
  SDL_UpdateTexture(entry.texture, nullptr, scratch_.data(), static_cast<int>(rowBytes));
  // Recorded after the upload, so a failed attempt is tried again at the next Get.
  entry.version = picture.version();
  ++uploads_;
  return true;
}

SDL_Texture* TextureCache::Get(const PicturePtr& picture, FilterMode filter) {
  if (!picture) return nullptr;
  Entry& entry = entries_[picture.get()];
  // The map is keyed by address, and lock gives null once the old picture is gone, so a newcomer
  // at that address never gets its texture.
  if (entry.picture.lock() != picture) {  // new, or a different picture at a reused address
    Destroy(entry);
    entry = Entry{};
    entry.picture = picture;
  }
  entry.lastUsed = frame_;
  if ((!entry.texture || entry.version != picture->version()) && !Upload(entry, *picture)) return nullptr;
  int wanted = filter == FilterMode::Point ? 0 : 1;
  if (entry.filter != wanted) {
    SDL_SetTextureScaleMode(entry.texture, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    entry.filter = wanted;
  }
  return entry.texture;
}

SDL_Texture* TextureCache::GetScaled(const PicturePtr& picture, const int src[4], int w, int h) {
  SDL_Texture* source = Get(picture, FilterMode::Bilinear);
  if (!source || w <= 0 || h <= 0) return nullptr;
  ScaledKey key{picture.get(), {src[0], src[1], src[2], src[3]}, w, h};
  // A copy already kept evicts nothing. With four kept, a fifth size or part pushes out the one
  // with the lowest lastUsed.
  if (!scaled_.count(key)) {
    // Room for one more copy of this picture: the one drawn longest ago goes.
    size_t copies = 0;
    auto oldest = scaled_.end();
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
      if (it->first.picture != key.picture) continue;
      ++copies;
      if (oldest == scaled_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (copies >= kScaledCopiesPerPicture) {
      Destroy(oldest->second);
      scaled_.erase(oldest);
    }
  }
  Entry& entry = scaled_[key];
  if (entry.picture.lock() != picture) {
    Destroy(entry);
    entry = Entry{};
    entry.picture = picture;
  }
  entry.lastUsed = frame_;
  if (entry.texture && entry.version == picture->version()) return entry.texture;
  if (!entry.texture) {
    // SDL can render only into a texture made with target access. The size is part of the key, so
    // an entry never needs another size.
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  // The scaled copy alone, without blending or tint: those apply when it is drawn.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // This can run in the middle of drawing, so the caller's target and clip are read first and put
  // back at the end.
  SDL_Rect clip;
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_SetRenderTarget(renderer_, entry.texture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Blending onto the cleared target would multiply colour by alpha here and again at drawing:
  // white at alpha 128 would be stored as grey.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  // Clears any tint left by an earlier draw, which would otherwise be baked into the copy.
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_Rect part{src[0], src[1], src[2], src[3]};
  SDL_RenderCopy(renderer_, source, &part, nullptr);
  // Get hands out this same texture, and Upload sets blending only when it creates one.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  entry.version = picture->version();
  return entry.texture;
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  auto forget = [&](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      // Sweeps come every 60 frames: an entry last used in frame 10 is 290 old at 300 and stays,
      // then 350 at 360 and goes. When the picture itself is gone, the next sweep takes the entry
      // whatever its age.
      if (frame_ - it->second.lastUsed > kKeepUnusedFrames || it->second.picture.expired()) {
        Destroy(it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  forget(entries_);
  forget(scaled_);
}

}  // namespace engine
