#pragma once
// The bottom of the draw list that recent frames left alone (backgrounds, clue bands, the grid),
// composed once into a texture of the window's size and format: a damaged box then starts from a
// copy of it instead of drawing every item under the change again.
#include <cstddef>
#include <vector>

#include "engine/sdl/damage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class BaseLayer {
 public:
  BaseLayer(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  ~BaseLayer();
  BaseLayer(const BaseLayer&) = delete;
  BaseLayer& operator=(const BaseLayer&) = delete;

  // Items [0, items()) of the shown list are composed in texture(); 0: no base.
  size_t items() const { return items_; }
  SDL_Texture* texture() const { return texture_; }
  void Drop();

  // Moves the base onto the next list; true when a change lies among its items, so it must be
  // composed again inside the damaged boxes.
  bool Follow(const ListChange& change);
  // Notes a frame drawn in boxes whose lowest change was firstChanged; returns how many items a
  // new base should hold once the last frames all left them alone, else 0.
  size_t Wanted(size_t firstChanged);
  // The texture for a w x h window, made anew when the size changed; nullptr when it cannot be had.
  SDL_Texture* Target(int w, int h);
  void Composed(size_t items) { items_ = items, recent_.clear(); }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  size_t items_ = 0;
  std::vector<size_t> recent_;  // the lowest change of the last frames drawn in boxes
};

}  // namespace engine
