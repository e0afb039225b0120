#include "engine/sdl/draw_list_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

// Above this share of the window, damage is redrawn as a whole frame.
constexpr double kPartialAreaLimit = 0.6;

}  // namespace

DrawListRenderer::DrawListRenderer(SdlWindow& window, SdlFonts& fonts)
    : window_(window),
      textures_(window.renderer(), window.rendererName() == "software"),
      text_(window.renderer(), fonts),
      base_(window.window(), window.renderer()) {}

DrawListRenderer::~DrawListRenderer() = default;

bool DrawListRenderer::Render(const DrawList& list, bool force, const std::vector<uint32_t>* rewritten) {
  drewLast_ = false;
  const CanvasFit& fit = window_.fit();
  auto labels = [&](const DrawItem& item) {
    bool copied = false;
    auto [x0, y0, x1, y1] = text_.PixelBounds(list, item, fit, &copied);
    return LabelPlace{{x0, y0, x1, y1}, copied};
  };
  bool sameWindow = haveShown_ && fit.pixelWidth == shownFit_.pixelWidth && fit.pixelHeight == shownFit_.pixelHeight &&
                    fit.scale == shownFit_.scale && list.canvasSize == shown_.canvasSize;
  // Every label shown is looked at before the text cache forgets the ones it did not see.
  if (rewritten && !(sameWindow && &list == shownList_ && list.items.size() == shown_.items.size() &&
                     !text_.ForgetsAfterThisFrame()))
    rewritten = nullptr;
  ShownItems next;
  std::vector<PixelBox> damage;
  ListChange change;
  change.keptShown = base_.items();
  if (rewritten) {
    next = std::move(shownItems_);
    damage = DamageOfRewritten(shown_, list, next, *rewritten, fit, labels, 6, change);
    if (damage.empty() && !force) {  // nothing that shows in the window changed
      KeepShown(list, rewritten);
      shownItems_ = std::move(next);
      return false;
    }
  } else {
    next = Describe(list, fit, labels);
    if (sameWindow && (!force || change.keptShown > 0))  // forced: only to tell whether the base stays
      damage = Damage(shown_, shownItems_, list, next, fit, 6, &change);
    if (sameWindow && damage.empty() && !force) {  // the window shows this already
      shownList_ = &list;
      return false;
    }
  }
  if (!damage.empty()) {
    long area = 0;
    for (const PixelBox& b : damage) area += b.area();
    if (force || area > kPartialAreaLimit * fit.pixelWidth * fit.pixelHeight) damage.clear();
  }
  SDL_Renderer* r = window_.renderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // the letterbox margin
  if (damage.empty()) {
    // A base that the change leaves alone stays for the next frames.
    if (!sameWindow || base_.Follow(change)) base_.Drop();
    SDL_RenderClear(r);
    for (const DrawItem& item : list.items) Draw(list, item);
    lastDamage_ = {{0, 0, fit.pixelWidth, fit.pixelHeight}};
  } else {
    lastDamage_ = damage;
    DrawBoxes(list, next, damage, change);
    ComposeBase(list, base_.Wanted(change.firstChanged));
  }
  // Labels shown are kept by Describe's look at them; a picture shown but not redrawn for a while
  // is uploaded again when it is.
  textures_.EndFrame();
  text_.EndFrame();
  KeepShown(list, rewritten);
  shownItems_ = std::move(next);
  shownFit_ = fit;
  haveShown_ = true;
  drewLast_ = true;
  return true;
}

// shown_ becomes a copy of list, written over where it changed when that is known.
void DrawListRenderer::KeepShown(const DrawList& list, const std::vector<uint32_t>* rewritten) {
  shownList_ = &list;
  if (!rewritten) {
    shown_ = list;  // copying into the kept list reuses its storage
    return;
  }
  if (rewritten->empty()) return;  // only rewritten items change the list's vertices, runs and text
  for (uint32_t i : *rewritten) shown_.items[i] = list.items[i];
  shown_.vertices = list.vertices;
  shown_.runs = list.runs;
  shown_.text = list.text;
  shown_.fonts = list.fonts;
}

// Only the changed boxes, each from the base layer (or black) up with every item above it that
// reaches into the box; the rest of the window keeps the last frame's pixels.
void DrawListRenderer::DrawBoxes(const DrawList& list, const ShownItems& next, const std::vector<PixelBox>& damage,
                                 const ListChange& change) {
  SDL_Renderer* r = window_.renderer();
  bool stale = base_.Follow(change);
  size_t bottom = base_.items();
  auto fill = [&](const PixelBox& box, size_t from, size_t to) {
    SDL_Rect clip{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(r, &clip);
    FillOpaque(clip, {0, 0, 0, 255});
    for (size_t i = from; i < to; ++i)
      if (next.bounds[i].Overlaps(box)) Draw(list, list.items[i]);
  };
  for (const PixelBox& box : damage) {
    if (bottom > 0) {
      SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
      if (stale) {
        SDL_SetRenderTarget(r, base_.texture());
        fill(box, 0, bottom);
        SDL_SetRenderTarget(r, nullptr);
      }
      SDL_RenderSetClipRect(r, &rect);
      SDL_RenderCopy(r, base_.texture(), &rect, &rect);
      for (size_t i = bottom; i < list.items.size(); ++i)
        if (next.bounds[i].Overlaps(box)) Draw(list, list.items[i]);
    } else {
      fill(box, 0, list.items.size());
    }
  }
  SDL_RenderSetClipRect(r, nullptr);
}

// The bottom items of the list, into a new base layer (when the frames asked for one).
void DrawListRenderer::ComposeBase(const DrawList& list, size_t items) {
  if (items == 0) return;
  const CanvasFit& fit = window_.fit();
  SDL_Texture* target = base_.Target(fit.pixelWidth, fit.pixelHeight);
  if (!target) return;
  SDL_Renderer* r = window_.renderer();
  SDL_SetRenderTarget(r, target);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  for (size_t i = 0; i < items && i < list.items.size(); ++i) Draw(list, list.items[i]);
  SDL_SetRenderTarget(r, nullptr);
  base_.Composed(std::min(items, list.items.size()));
}

void DrawListRenderer::Draw(const DrawList& list, const DrawItem& item) {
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

void DrawListRenderer::Present() {
  if (!drewLast_) return;
  const CanvasFit& fit = window_.fit();
  bool whole = lastDamage_.size() == 1 && lastDamage_[0] == PixelBox{0, 0, fit.pixelWidth, fit.pixelHeight};
  if (whole || window_.rendererName() != "software") {
    SDL_RenderPresent(window_.renderer());
  } else {
    // The software renderer draws into the window's surface: only the redrawn boxes go out.
    std::vector<SDL_Rect> rects;
    for (const PixelBox& b : lastDamage_) rects.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    SDL_RenderFlush(window_.renderer());
    SDL_UpdateWindowSurfaceRects(window_.window(), rects.data(), static_cast<int>(rects.size()));
  }
  drewLast_ = false;
}

// An opaque colour blended gives the colour itself: filled without blending, which SDL's software
// renderer does many times faster.
void DrawListRenderer::FillOpaque(const SDL_Rect& rect, SDL_Color c) {
  SDL_Renderer* r = window_.renderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(r, &rect);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::DrawQuad(const DrawItem& item) {
  if (item.color.a <= 0) return;
  SDL_Renderer* r = window_.renderer();
  const CanvasFit& fit = window_.fit();
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = fit.CanvasToPixel(item.corners[i]);
  SDL_Texture* texture = item.picture ? textures_.Get(item.picture, item.filter) : nullptr;
  if (item.picture && !texture) return;
  // Of no width or height (a background scaled to nothing): SDL would draw nothing either.
  if ((p[0].x == p[1].x && p[1].x == p[2].x && p[2].x == p[3].x) ||
      (p[0].y == p[1].y && p[1].y == p[2].y && p[2].y == p[3].y))
    return;
  if (PixelBox fill; !texture && PlainFill(item, fit, fill)) {
    SDL_Color c = ToSdl(item.color);
    SDL_Rect rect{fill.x0, fill.y0, fill.x1 - fill.x0, fill.y1 - fill.y0};
    if (c.a == 255) {
      FillOpaque(rect, c);
    } else {
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(r, &rect);
    }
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
  Vec2 centre = (p[0] + p[1] + p[2] + p[3]) / 4;
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  SDL_Renderer* r = window_.renderer();
  if (CopiedAtItsSize(item, window_.fit())) {
    // Scaled once and kept: a plain copy from then on (the renderer cuts fractions off).
    int pw = static_cast<int>(w), ph = static_cast<int>(h);
    const int part[4] = {src.x, src.y, src.w, src.h};
    SDL_Texture* scaled = pw == src.w && ph == src.h ? texture : textures_.GetScaled(item.picture, part, pw, ph);
    if (scaled) {
      SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(scaled, c.a);
      SDL_RenderCopyF(r, scaled, scaled == texture ? &src : nullptr, &dst);
      SDL_SetTextureColorMod(scaled, 255, 255, 255);
      SDL_SetTextureAlphaMod(scaled, 255);
      return true;
    }
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Mirrored quads (a negative scale) turn the other way round: draw flipped.
  bool mirrored = top.x * side.y - top.y * side.x < 0;
  Vec2 across = mirrored ? top * -1.0f : top;
  double angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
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
