#include "engine/sdl/base_layer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// A base is composed once this many frames in a row left items at the bottom alone, and composed
// again higher up when they left enough more items alone to be worth a whole composition.
constexpr size_t kSteadyFrames = 8;
constexpr size_t kWorthwhileGain = 16;

}  // namespace

BaseLayer::~BaseLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void BaseLayer::Drop() {
  items_ = 0;
  recent_.clear();
}

bool BaseLayer::Follow(const ListChange& change) {
  items_ = change.keptNext;
  return items_ > 0 && change.keptChanged;
}

size_t BaseLayer::Wanted(size_t firstChanged) {
  recent_.push_back(firstChanged);
  if (recent_.size() > kSteadyFrames) recent_.erase(recent_.begin());
  if (recent_.size() < kSteadyFrames) return 0;
  size_t steady = *std::min_element(recent_.begin(), recent_.end());
  return steady > items_ && (items_ == 0 || steady >= items_ + kWorthwhileGain) ? steady : 0;
}

SDL_Texture* BaseLayer::Target(int w, int h) {
  if (texture_ && w == width_ && h == height_) return texture_;
  if (texture_) SDL_DestroyTexture(texture_);
  // The window's own format: blending into it gives the same pixels as blending into the window.
  texture_ = SDL_CreateTexture(renderer_, SDL_GetWindowPixelFormat(window_), SDL_TEXTUREACCESS_TARGET, w, h);
  width_ = w, height_ = h;
  Drop();
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return texture_;
}

}  // namespace engine
