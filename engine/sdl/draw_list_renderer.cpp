#include "engine/sdl/draw_list_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

bool SameRun(const TextRun& a, const TextRun& b) {
  return a.textOffset == b.textOffset && a.textLength == b.textLength && a.font == b.font && a.bold == b.bold &&
         a.italic == b.italic && a.size == b.size && a.color == b.color && a.baseline == b.baseline &&
         a.width == b.width;
}

bool SameItem(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind || a.picture != b.picture || a.filter != b.filter || a.first != b.first || a.count != b.count)
    return false;
  switch (a.kind) {
    case DrawKind::Quad:
      return a.color == b.color && a.uv == b.uv && std::equal(a.corners, a.corners + 4, b.corners);
    case DrawKind::Triangles:
      return true;
    case DrawKind::Text: {
      const Affine2 &s = a.transform, &t = b.transform;
      return s.a == t.a && s.b == t.b && s.c == t.c && s.d == t.d && s.tx == t.tx && s.ty == t.ty;
    }
  }
  return false;
}

}  // namespace

bool SameDrawList(const DrawList& a, const DrawList& b) {
  return a.canvasSize == b.canvasSize && a.text == b.text && a.fonts == b.fonts &&
         std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), SameItem) &&
         std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), SameVertex) &&
         std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(), SameRun);
}

DrawListRenderer::DrawListRenderer(SdlWindow& window, SdlFonts& fonts)
    : window_(window),
      textures_(window.renderer(), window.rendererName() == "software"),
      text_(window.renderer(), fonts) {}

DrawListRenderer::~DrawListRenderer() = default;

bool DrawListRenderer::SameAsShown(const DrawList& list) const {
  if (!haveShown_) return false;
  const CanvasFit& fit = window_.fit();
  if (fit.pixelWidth != shownFit_.pixelWidth || fit.pixelHeight != shownFit_.pixelHeight) return false;
  if (!SameDrawList(list, shown_)) return false;
  for (const auto& [picture, version] : shownVersions_) {
    // Pictures are held by shown_, so the address still names the same picture.
    if (picture->version() != version) return false;
  }
  return true;
}

void DrawListRenderer::Remember(const DrawList& list) {
  shown_ = list;  // copying into the kept list reuses its storage
  shownFit_ = window_.fit();
  shownVersions_.clear();
  for (const DrawItem& item : list.items)
    if (item.picture) shownVersions_.emplace_back(item.picture.get(), item.picture->version());
  haveShown_ = true;
}

bool DrawListRenderer::Render(const DrawList& list, bool force) {
  drewLast_ = false;
  if (!force && SameAsShown(list)) return false;
  SDL_Renderer* r = window_.renderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the letterbox margin
  SDL_RenderClear(r);
  for (const DrawItem& item : list.items) {
    switch (item.kind) {
      case DrawKind::Quad:
        DrawQuad(item);
        break;
      case DrawKind::Triangles:
        DrawTriangles(list, item);
        break;
      case DrawKind::Text:
        text_.Draw(list, item, window_.fit());
        break;
    }
  }
  textures_.EndFrame();
  text_.EndFrame();
  Remember(list);
  drewLast_ = true;
  return true;
}

void DrawListRenderer::Present() {
  if (drewLast_) SDL_RenderPresent(window_.renderer());
  drewLast_ = false;
}

void DrawListRenderer::DrawQuad(const DrawItem& item) {
  if (item.color.a <= 0) return;
  SDL_Renderer* r = window_.renderer();
  const CanvasFit& fit = window_.fit();
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = fit.CanvasToPixel(item.corners[i]);
  SDL_Texture* texture = item.picture ? textures_.Get(item.picture, item.filter) : nullptr;
  if (item.picture && !texture) return;
  // Corners run bottom-left, top-left, top-right, bottom-right: upright when the left and right
  // edges are vertical and the top and bottom ones horizontal.
  bool upright = Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[1].y, p[2].y) && Near(p[0].y, p[3].y) &&
                 p[2].x > p[1].x && p[0].y > p[1].y;
  if (!texture && upright) {
    SDL_Color c = ToSdl(item.color);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_FRect rect{p[1].x, p[1].y, p[2].x - p[1].x, p[0].y - p[1].y};
    SDL_RenderFillRectF(r, &rect);
    return;
  }
  if (texture && DrawPictureRect(item, texture, p)) return;
  // Picture uv has its origin at the bottom-left; texture coordinates at the top-left.
  const Rect& uv = item.uv;
  const SDL_FPoint tex[4] = {
      {uv.x, 1 - uv.y}, {uv.x, 1 - uv.yMax()}, {uv.xMax(), 1 - uv.yMax()}, {uv.xMax(), 1 - uv.y}};
  SDL_Color c = ToSdl(item.color);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, c, tex[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, texture, v, 4, indices, 6);
}

// A picture on a rectangle, upright, turned or mirrored, is a copy of part of the texture:
// exact texel placement and the asked-for sampling on every renderer (SDL's software renderer
// draws textured triangles unfiltered and about a texel off).
bool DrawListRenderer::DrawPictureRect(const DrawItem& item, SDL_Texture* texture, const Vec2 p[4]) {
  Vec2 top = p[2] - p[1], side = p[0] - p[1];  // along the top edge, down the left edge
  float w = std::hypot(top.x, top.y), h = std::hypot(side.x, side.y);
  if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
  Vec2 opposite = p[3] - p[0];
  if (std::abs(top.x * side.x + top.y * side.y) > 1e-3f * w * h || !Near(opposite.x, top.x) || !Near(opposite.y, top.y))
    return false;  // sheared: triangles
  const Rect& uv = item.uv;
  if (uv.width <= 0 || uv.height <= 0) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  int x0 = static_cast<int>(std::lround(uv.x * tw)), x1 = static_cast<int>(std::lround(uv.xMax() * tw));
  int y0 = static_cast<int>(std::lround((1 - uv.yMax()) * th)), y1 = static_cast<int>(std::lround((1 - uv.y) * th));
  if (x1 <= x0 || y1 <= y0) return true;  // less than a texel shown
  SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
  SDL_Color c = ToSdl(item.color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Mirrored quads (a negative scale) turn the other way round: draw flipped.
  bool mirrored = top.x * side.y - top.y * side.x < 0;
  Vec2 across = mirrored ? top * -1.0f : top;
  double angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
  Vec2 centre = (p[0] + p[1] + p[2] + p[3]) / 4;
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  SDL_Renderer* r = window_.renderer();
  if (!mirrored && std::abs(angle) < 1e-3)
    SDL_RenderCopyF(r, texture, &src, &dst);
  else
    SDL_RenderCopyExF(r, texture, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void DrawListRenderer::DrawTriangles(const DrawList& list, const DrawItem& item) {
  if (item.count < 3) return;
  SDL_Texture* texture = item.picture ? textures_.Get(item.picture, item.filter) : nullptr;
  if (item.picture && !texture) return;
  const CanvasFit& fit = window_.fit();
  scratch_.resize(item.count);
  for (uint32_t i = 0; i < item.count; ++i) {
    const DrawVertex& dv = list.vertices[item.first + i];
    Vec2 p = fit.CanvasToPixel(dv.position);
    scratch_[i] = {{p.x, p.y}, ToSdl(dv.color), {dv.uv.x, 1 - dv.uv.y}};
  }
  SDL_RenderGeometry(window_.renderer(), texture, scratch_.data(), static_cast<int>(item.count - item.count % 3),
                     nullptr, 0);
}

}  // namespace engine
