#include "engine/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr uint64_t kKeepUnusedFrames = 30;
constexpr uint64_t kForgetEvery = 30;  // frames; sooner once this many labels are cached:
constexpr size_t kManyLabels = 1024;

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Clamps before converting, since a float outside the range of uint8_t has no defined conversion;
// the added half rounds, so 0.5 becomes 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Appends the bytes of the value as they lie in memory, so T must have no padding: stray bytes
// would make equal labels miss each other.
template <class T>
void AppendRaw(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Draws src over dst at (x, y), both ARGB8888 with straight alpha, src alpha scaled by alpha.
void BlendOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y, uint8_t alpha) {
  for (int sy = 0; sy < src->h; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      uint32_t sp = s[sx];
      // The 127 makes the division round to nearest: texel alpha 255 with alpha 128 gives 128.
      uint32_t sa = ((sp >> 24) * alpha + 127) / 255;
      // Besides saving work, this keeps oa above zero for the division in channel.
      if (sa == 0) continue;
      uint32_t dp = d[dx];
      uint32_t da = dp >> 24;
      uint32_t oa = sa + da * (255 - sa) / 255;
      auto channel = [&](int shift) {
        uint32_t sc = (sp >> shift) & 0xff, dc = (dp >> shift) & 0xff;
        return ((sc * sa + dc * da * (255 - sa) / 255) / oa) << shift;
      };
      d[dx] = (oa << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace

// SDL frees a renderer's textures together with the renderer, so this must run while renderer_
// still exists.
TextRenderer::~TextRenderer() {
  for (auto& [key, label] : labels_)
    if (label.texture) SDL_DestroyTexture(label.texture);
}

TextRenderer::Label TextRenderer::Rasterise(const DrawList& list, const DrawItem& item, float density, float alpha) {
  struct Piece {
    SurfacePtr surface{nullptr, SDL_FreeSurface};
    int x = 0, y = 0;  // pixels, y down from the label's origin
    uint8_t alpha = 255;
  };
  std::vector<Piece> pieces;
  int minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
  for (uint32_t i = item.first; i < item.first + item.count; ++i) {
    const TextRun& run = list.runs[i];
    std::string text(list.RunText(run));
    if (text.empty() || run.color.a <= 0) continue;
    int px = std::max(1, static_cast<int>(std::lround(run.size * density)));
    TTF_Font* face = fonts_.Get(list.RunFont(run), px, run.bold, run.italic);
    if (!face) continue;
    SDL_Color color{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), 255};
    Piece piece;
    piece.surface.reset(TTF_RenderUTF8_Blended(face, text.c_str(), color));
    if (!piece.surface) continue;
    piece.x = static_cast<int>(std::lround(run.baseline.x * density));
    piece.y = static_cast<int>(std::lround(-run.baseline.y * density)) - TTF_FontAscent(face);
    piece.alpha = Byte(run.color.a / alpha);
    minX = std::min(minX, piece.x);
    minY = std::min(minY, piece.y);
    maxX = std::max(maxX, piece.x + piece.surface->w);
    maxY = std::max(maxY, piece.y + piece.surface->h);
    pieces.push_back(std::move(piece));
  }
  Label label;
  label.density = density;
  if (pieces.empty()) return label;
  SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, maxX - minX, maxY - minY, 32, SDL_PIXELFORMAT_ARGB8888),
                    SDL_FreeSurface);
  if (!canvas) return label;
  std::memset(canvas->pixels, 0, static_cast<size_t>(canvas->pitch) * canvas->h);
  for (const Piece& p : pieces) BlendOver(canvas.get(), p.surface.get(), p.x - minX, p.y - minY, p.alpha);
  label.texture = SDL_CreateTextureFromSurface(renderer_, canvas.get());
  if (!label.texture) {
    Log::Error(std::string("cannot make a texture for a label: ") + SDL_GetError());
    return label;
  }
  SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  // Drawn larger or smaller than it was made, a label is filtered: the nearest pixel alone
  // would drop whole rows and columns, and with them the one-pixel strokes of small glyphs.
  SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
  label.width = canvas->w;
  label.height = canvas->h;
  label.topLeft = {minX / density, -minY / density};
  ++rasterised_;
  return label;
}

TextRenderer::Label* TextRenderer::Find(const DrawList& list, const DrawItem& item, const CanvasFit& fit, float& alpha,
                                        Vec2 px[4]) {
  const Affine2& t = item.transform;
  float areaScale = std::abs(t.a * t.d - t.b * t.c);
  if (item.count == 0 || areaScale <= 1e-8f) return nullptr;
  alpha = 0;
  for (uint32_t i = item.first; i < item.first + item.count; ++i) alpha = std::max(alpha, list.runs[i].color.a);
  if (alpha <= 0) return nullptr;

  // Rasterise at the density shown along the label's longer axis (a label narrowed across keeps
  // its height pixel for pixel and is only squeezed across), in steps of an eighth of an octave,
  // so a label that is being scaled by a tween is made again only now and then.
  float scale = std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
  float density = fit.scale * std::exp2(std::round(std::log2(scale) * 8) / 8);

  key_.clear();
  AppendRaw(key_, density);
  for (uint32_t i = item.first; i < item.first + item.count; ++i) {
    const TextRun& run = list.runs[i];
    AppendRaw(key_, run.size);
    AppendRaw(key_, run.baseline);
    uint8_t style = (run.bold ? 1 : 0) | (run.italic ? 2 : 0);
    uint8_t rgba[4] = {Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a / alpha)};
    AppendRaw(key_, style);
    AppendRaw(key_, rgba);
    const std::string& font = list.RunFont(run);
    AppendRaw(key_, static_cast<uint32_t>(font.size()));
    key_ += font;
    AppendRaw(key_, run.textLength);
    key_ += list.RunText(run);
  }
  auto it = labels_.find(key_);
  if (it == labels_.end()) it = labels_.emplace(key_, Rasterise(list, item, density, alpha)).first;
  Label& label = it->second;
  label.lastUsed = frame_;
  if (!label.texture) return nullptr;

  float w = label.width / label.density, h = label.height / label.density;
  Vec2 corners[4] = {{label.topLeft.x, label.topLeft.y - h},
                     label.topLeft,
                     {label.topLeft.x + w, label.topLeft.y},
                     {label.topLeft.x + w, label.topLeft.y - h}};
  for (int i = 0; i < 4; ++i) px[i] = fit.CanvasToPixel(t.Apply(corners[i]));
  return &label;
}

bool TextRenderer::OnWholePixels(const Label& label, const Affine2& t, const Vec2 px[4], SDL_Rect& dst) {
  if (!(std::abs(t.b) < 1e-6f && std::abs(t.c) < 1e-6f && t.a > 0 && t.d > 0)) return false;
  // The renderer cuts a fractional rectangle down, and a label drawn a pixel short is resampled
  // and loses a row of its glyphs (the bar of an 18 px bold "H" is one pixel thick: "HINT" read
  // "IIINT"). Shown at the density it was made at, it is copied as it is.
  const int left = static_cast<int>(std::lround(px[1].x)), top = static_cast<int>(std::lround(px[1].y));
  int width = static_cast<int>(std::lround(px[2].x)) - left, height = static_cast<int>(std::lround(px[0].y)) - top;
  if (std::abs(width - label.width) <= 1) width = label.width;
  if (std::abs(height - label.height) <= 1) height = label.height;
  dst = {left, top, width, height};
  return true;
}

std::array<int, 4> TextRenderer::PixelBounds(const DrawList& list, const DrawItem& item, const CanvasFit& fit,
                                             bool* copied) {
  float alpha = 0;
  Vec2 px[4];
  Label* label = Find(list, item, fit, alpha, px);
  if (copied) *copied = false;
  if (!label) return {0, 0, 0, 0};
  if (SDL_Rect dst; copied && OnWholePixels(*label, item.transform, px, dst))
    *copied = dst.w == label->width && dst.h == label->height;
  float x0 = px[0].x, y0 = px[0].y, x1 = px[0].x, y1 = px[0].y;
  for (const Vec2& p : px) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // A pixel around it: the renderer rounds the fractional corners.
  return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
          static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

void TextRenderer::Draw(const DrawList& list, const DrawItem& item, const CanvasFit& fit) {
  float alpha = 0;
  Vec2 px[4];
  Label* found = Find(list, item, fit, alpha, px);
  if (!found) return;
  Label& label = *found;
  if (SDL_Rect dst; OnWholePixels(label, item.transform, px, dst)) {
    SDL_SetTextureAlphaMod(label.texture, Byte(alpha));
    SDL_RenderCopy(renderer_, label.texture, nullptr, &dst);
    return;
  }
  // Turned or tilted: the texture on two triangles, the opacity in the vertex colour.
  SDL_SetTextureAlphaMod(label.texture, 255);
  const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{px[i].x, px[i].y}, {255, 255, 255, Byte(alpha)}, {uv[i][0], uv[i][1]}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, label.texture, v, 4, indices, 6);
}

bool TextRenderer::ForgetsAfterThisFrame() const {
  return (frame_ + 1) % kForgetEvery == 0 || labels_.size() >= kManyLabels;
}

void TextRenderer::EndFrame() {
  const bool forget = ForgetsAfterThisFrame();
  ++frame_;
  if (!forget) return;
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
