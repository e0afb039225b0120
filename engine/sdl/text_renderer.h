#pragma once
// Draws the text items of a draw list. Each label is rasterised once into a texture at the
// pixel density it is shown at, and reused while its runs, their colours (up to a common
// opacity, which fades apply at draw time) and the density stay the same.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/gfx/draw_list.h"
#include "engine/sdl/canvas_fit.h"
#include "engine/sdl/sdl_fonts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void Draw(const DrawList& list, const DrawItem& item, const CanvasFit& fit);
  // The window pixels the label covers, y down: [x0, x1) x [y0, y1); all zero when it shows
  // nothing. Rasterises it when it is not cached yet. copied, when given, tells whether Draw
  // copies the label's pixels as they were made (so a clip cuts it exactly).
  std::array<int, 4> PixelBounds(const DrawList& list, const DrawItem& item, const CanvasFit& fit,
                                 bool* copied = nullptr);
  // Once a frame: forgets labels not drawn for a while.
  void EndFrame();
  // Whether this frame's EndFrame forgets labels that were not looked at (drawn or bounded).
  bool ForgetsAfterThisFrame() const;
  size_t cachedLabels() const { return labels_.size(); }
  uint64_t rasterised() const { return rasterised_; }  // labels made so far (tests, figures)

 private:
  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    Vec2 topLeft;               // label space position of the texture's top-left corner
    float density = 1;          // pixels per label unit
    uint64_t lastUsed = 0;
  };
  Label Rasterise(const DrawList& list, const DrawItem& item, float density, float alpha);
  // The cached label of a text item (nullptr when it shows nothing), its opacity and its corners
  // in window pixels.
  Label* Find(const DrawList& list, const DrawItem& item, const CanvasFit& fit, float& alpha, Vec2 px[4]);
  // Upright, the label is copied onto whole pixels: dst, at its made size unless it is shown
  // more than a pixel larger or smaller. False when it is turned or tilted.
  static bool OnWholePixels(const Label& label, const Affine2& t, const Vec2 px[4], SDL_Rect& dst);

  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  std::unordered_map<std::string, Label> labels_;
  std::string key_;  // reused between calls
  uint64_t frame_ = 0;
  uint64_t rasterised_ = 0;
};

}  // namespace engine
