#pragma once
// GPU copies of pictures: uploaded on first use, uploaded again when the picture's version
// changes (pixel writes followed by Apply), dropped some frames after the picture was last drawn.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
 public:
  // softwareRenderer: SDL's software renderer samples textures of one or two pixels across
  // wrongly in SDL_RenderGeometry (always the first texel); such pictures go up with every pixel
  // repeated, which looks the same.
  TextureCache(SDL_Renderer* renderer, bool softwareRenderer) : renderer_(renderer), widenTiny_(softwareRenderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture showing the picture as of its current version, sampled as asked; nullptr when
  // the renderer cannot make one.
  SDL_Texture* Get(const PicturePtr& picture, FilterMode filter);
  // Part src (texels of the texture Get gives) of a bilinear picture scaled once to w x h pixels,
  // made again when the picture changes. Drawn at its size, it is a plain copy: the same pixels
  // as a scaled copy made while drawing, and the same when a clip cuts it.
  SDL_Texture* GetScaled(const PicturePtr& picture, const int src[4], int w, int h);
  // Once a frame: forgets textures whose pictures have not been drawn for a while.
  void EndFrame();
  size_t size() const { return entries_.size(); }
  size_t scaledCopies() const { return scaled_.size(); }  // kept scaled copies (tests)
  uint64_t uploads() const { return uploads_; }           // how many times pixels went up (tests)

 private:
  struct Entry {
    std::weak_ptr<Picture> picture;  // tells a reused address from the picture it was made for
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0, height = 0;
    int filter = -1;
    uint64_t lastUsed = 0;
  };
  struct ScaledKey {
    const Picture* picture;
    int src[4], w, h;
    bool operator==(const ScaledKey& o) const {
      return picture == o.picture && std::equal(src, src + 4, o.src) && w == o.w && h == o.h;
    }
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const {
      size_t hash = std::hash<const void*>()(k.picture);
      for (int v : {k.src[0], k.src[1], k.src[2], k.src[3], k.w, k.h}) hash = hash * 31 + static_cast<size_t>(v);
      return hash;
    }
  };
  bool Upload(Entry& entry, const Picture& picture);
  void Destroy(Entry& entry);

  SDL_Renderer* renderer_;
  bool widenTiny_;
  std::unordered_map<const Picture*, Entry> entries_;
  std::unordered_map<ScaledKey, Entry, ScaledKeyHash> scaled_;
  std::vector<uint8_t> scratch_;
  uint64_t frame_ = 0;
  uint64_t uploads_ = 0;
};

}  // namespace engine
