#pragma once
// Draws the engine's draw list into the window: quads and triangle lists, solid or with a
// picture, and text. Only what changed since the frame drawn last is drawn again (see damage.h):
// a frame identical to it (same items, same picture versions) costs no drawing at all, and a
// small change redraws only the boxes it touches, from a copy of the layers under it that recent
// frames left alone (see base_layer.h).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/sdl/base_layer.h"
#include "engine/sdl/damage.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/text_renderer.h"
#include "engine/sdl/texture_cache.h"

struct SDL_Vertex;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

class DrawListRenderer {
 public:
  DrawListRenderer(SdlWindow& window, SdlFonts& fonts);
  ~DrawListRenderer();

  // Draws what changed against the list drawn last, nothing when it shows what the window
  // already shows (force: the whole list anyway, after an expose or before a screenshot; a
  // window of another size is always drawn whole). Returns whether it drew. rewritten, when
  // given, says list is the one drawn last with only those items written over since (a kept
  // draw list's rewritten()): only they are looked at.
  bool Render(const DrawList& list, bool force = false, const std::vector<uint32_t>* rewritten = nullptr);
  // Shows what Render drew. Does nothing when the last Render did not draw.
  void Present();

  TextureCache& textures() { return textures_; }
  TextRenderer& text() { return text_; }
  // The boxes the last drawn frame redrew (the whole window for a whole frame).
  const std::vector<PixelBox>& lastDamage() const { return lastDamage_; }
  // How many items at the bottom of the list the base layer holds (0: none).
  size_t baseItems() const { return base_.items(); }

 private:
  void Draw(const DrawList& list, const DrawItem& item);
  void KeepShown(const DrawList& list, const std::vector<uint32_t>* rewritten);
  void DrawBoxes(const DrawList& list, const ShownItems& next, const std::vector<PixelBox>& damage,
                 const ListChange& change);
  void ComposeBase(const DrawList& list, size_t items);
  void FillOpaque(const SDL_Rect& rect, SDL_Color c);
  void DrawQuad(const DrawItem& item);
  bool DrawPictureRect(const DrawItem& item, SDL_Texture* texture, const Vec2 corners[4]);
  void DrawTriangles(const DrawList& list, const DrawItem& item);

  SdlWindow& window_;
  TextureCache textures_;
  TextRenderer text_;
  BaseLayer base_;
  std::vector<SDL_Vertex> scratch_;
  DrawList shown_;
  const DrawList* shownList_ = nullptr;  // the list shown_ copies
  ShownItems shownItems_;
  std::vector<PixelBox> lastDamage_;
  CanvasFit shownFit_;
  bool haveShown_ = false;
  bool drewLast_ = false;
};

}  // namespace engine
