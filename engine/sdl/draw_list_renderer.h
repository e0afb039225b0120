#pragma once
// Draws the engine's draw list into the window: quads and triangle lists, solid or with a
// picture, and text. A frame identical to the one drawn last (same items, same picture
// versions) is not drawn again; the window keeps showing it.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/sdl/sdl_fonts.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/text_renderer.h"
#include "engine/sdl/texture_cache.h"

struct SDL_Vertex;
struct SDL_Texture;

namespace engine {

class DrawListRenderer {
 public:
  DrawListRenderer(SdlWindow& window, SdlFonts& fonts);
  ~DrawListRenderer();

  // Draws the list unless it shows what the window already shows (force: draw anyway, after a
  // resize, an expose or before a screenshot). Returns whether it drew.
  bool Render(const DrawList& list, bool force = false);
  // Shows what Render drew. Does nothing when the last Render did not draw.
  void Present();

  TextureCache& textures() { return textures_; }
  TextRenderer& text() { return text_; }

 private:
  void DrawQuad(const DrawItem& item);
  bool DrawPictureRect(const DrawItem& item, SDL_Texture* texture, const Vec2 corners[4]);
  void DrawTriangles(const DrawList& list, const DrawItem& item);
  bool SameAsShown(const DrawList& list) const;
  void Remember(const DrawList& list);

  SdlWindow& window_;
  TextureCache textures_;
  TextRenderer text_;
  std::vector<SDL_Vertex> scratch_;
  DrawList shown_;
  std::vector<std::pair<const Picture*, uint64_t>> shownVersions_;
  CanvasFit shownFit_;
  bool haveShown_ = false;
  bool drewLast_ = false;
};

// True when two lists draw the same thing (pictures compared by identity, not pixels).
bool SameDrawList(const DrawList& a, const DrawList& b);

}  // namespace engine
