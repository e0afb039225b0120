/*
 * Loads an SVG drawing once and then renders it at different placements, reducing each rendering
 * to coverage and a palette index per cell. Load takes the palette from the file's text and finds
 * the drawing's inked box with a trial rendering. Sample needs both: the box to centre and scale
 * the drawing, the palette to name the colour of each pixel. Sample changes no member, so calls do
 * not affect one another.
 */
#include "tools/pictures/svg_sampler.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <regex>
#include <unordered_map>

#include "tools/puzzle/read_file.h"

namespace pictures {

namespace {

constexpr int kSamplesPerCell = 8;
constexpr int kProbeScale = 12;  // pixels per document unit when measuring the drawing's bounds

struct Surface {
  cairo_surface_t* surface;
  explicit Surface(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Surface() { cairo_surface_destroy(surface); }
  // ARGB32 pixels are native 32-bit words with alpha in the top byte and colours premultiplied by
  // it. The stride is in bytes and may include padding, so it is applied before the cast.
  const uint32_t* Row(int y) const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                             static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
  }
};

}  // namespace

struct SvgDrawing::Handle {
  RsvgHandle* rsvg = nullptr;
  // Load can fail before rsvg is set, and g_object_unref does not accept null.
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
  // Mirroring maps x to width - x over the whole surface, so the offset is mirrored too: at width
  // 80, x = 10 lands on 70.
  void Render(cairo_surface_t* surface, double x, double y, double size, bool mirror, int width) const {
    cairo_t* cr = cairo_create(surface);
    if (mirror) {
      cairo_translate(cr, width, 0);
      cairo_scale(cr, -1, 1);
    }
    const RsvgRectangle viewport{x, y, size, size};
    rsvg_handle_render_document(rsvg, cr, &viewport, nullptr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface);
  }
};

// Defaulted here and not in the header, because unique_ptr needs the complete Handle to destroy
// it.
SvgDrawing::SvgDrawing(SvgDrawing&&) noexcept = default;
SvgDrawing& SvgDrawing::operator=(SvgDrawing&&) noexcept = default;
SvgDrawing::~SvgDrawing() = default;

// The error pointer must not be null: the failure paths write through it.
std::optional<SvgDrawing> SvgDrawing::Load(const std::filesystem::path& file, std::string* error) {
  const std::optional<std::string> text = puzzle::ReadFile(file, error);
  if (!text) return std::nullopt;
  SvgDrawing drawing;
  drawing.handle_ = std::make_unique<Handle>();
  GError* gerror = nullptr;
  drawing.handle_->rsvg = rsvg_handle_new_from_file(file.c_str(), &gerror);
  if (!drawing.handle_->rsvg) {
    *error = file.string() + ": " + (gerror ? gerror->message : "not an SVG drawing");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  // The drawing's own flat fills are the colours a cell may take.
  const std::string& svg = *text;
  // Takes hex colours only, as in fill="#FC4" or fill:#FFCC44; named colours do not enter the
  // palette. The closing \b stops three digits from matching inside a longer number.
  const std::regex fill(R"((?:fill|stop-color)\s*[=:]\s*"?\s*(#[0-9A-Fa-f]{6}|#[0-9A-Fa-f]{3})\b)");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fill); it != std::sregex_iterator(); ++it) {
    Rgb c;
    if (ParseHexColour((*it)[1].str(), c) &&
        std::find(drawing.palette_.begin(), drawing.palette_.end(), c) == drawing.palette_.end())
      drawing.palette_.push_back(c);
  }
  if (drawing.palette_.empty()) drawing.palette_.push_back({0, 0, 0});  // SVG's default fill

  const int probe = static_cast<int>(drawing.doc_size_ * kProbeScale);
  Surface surface(probe, probe);
  drawing.handle_->Render(surface.surface, 0, 0, probe, false, probe);
  // The bounds start inverted, so the first inked pixel sets all four, and x1 stays -1 if nothing
  // is drawn.
  int x0 = probe, y0 = probe, x1 = -1, y1 = -1;
  for (int y = 0; y < probe; ++y)
    for (int x = 0; x < probe; ++x)
      if ((surface.Row(y)[x] >> 24) > 32)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) {
    *error = file.string() + ": draws nothing";
    return std::nullopt;
  }
  // The + 1 makes the far edges exclusive: inked columns 24 to 407 give 24 / 12 = 2 and 408 / 12 =
  // 34 units.
  drawing.box_[0] = double(x0) / kProbeScale;
  drawing.box_[1] = double(y0) / kProbeScale;
  drawing.box_[2] = double(x1 + 1) / kProbeScale;
  drawing.box_[3] = double(y1 + 1) / kProbeScale;
  return drawing;
}

CellSamples SvgDrawing::Sample(int width, int height, const Placement& p) const {
  const int S = kSamplesPerCell, pw = width * S, ph = height * S;
  const double bw = box_[2] - box_[0], bh = box_[3] - box_[1];
  // The tighter side decides: a box of 32x16 units on 160x160 pixels gets min(5, 10) = 5 pixels
  // per unit at zoom 1.
  const double scale = std::min(pw / bw, ph / bh) * p.zoom;  // pixels per document unit
  const double x = pw / 2.0 - scale * (box_[0] + box_[2]) / 2 + p.shift_x * S;
  const double y = ph / 2.0 - scale * (box_[1] + box_[3]) / 2 + p.shift_y * S;
  Surface surface(pw, ph);
  handle_->Render(surface.surface, x, y, scale * doc_size_, p.mirror, pw);

  CellSamples out;
  out.width = width;
  out.height = height;
  out.coverage.assign(static_cast<size_t>(width) * height, 0);
  out.colour.assign(out.coverage.size(), -1);
  // Flat fills repeat the same pixel value, so each value is matched against the palette once.
  std::unordered_map<uint32_t, int> nearest_of;  // opaque pixel -> palette index
  auto nearest = [&](uint32_t argb) {
    auto [it, fresh] = nearest_of.try_emplace(argb, 0);
    if (fresh) {
      const unsigned a = argb >> 24;
      // Undoes the premultiplication with rounding: channel 64 at alpha 128 becomes (16320 + 64) /
      // 128 = 128. Alpha must not be 0, which the sampling loop skips.
      auto un = [&](unsigned v) { return uint8_t(std::min(255u, (v * 255 + a / 2) / a)); };
      const Rgb c{un((argb >> 16) & 0xff), un((argb >> 8) & 0xff), un(argb & 0xff)};
      double best = 1e18;
      for (size_t i = 0; i < palette_.size(); ++i)
        if (double d = ColourDistance(c, palette_[i]); d < best) best = d, it->second = static_cast<int>(i);
    }
    return it->second;
  };
  std::vector<double> votes(palette_.size());
  for (int cy = 0; cy < height; ++cy)
    for (int cx = 0; cx < width; ++cx) {
      std::fill(votes.begin(), votes.end(), 0.0);
      double alpha_sum = 0;
      for (int sy = 0; sy < S; ++sy) {
        const uint32_t* row = surface.Row(cy * S + sy) + cx * S;
        for (int sx = 0; sx < S; ++sx) {
          const unsigned a = row[sx] >> 24;
          if (a == 0) continue;
          // Faint ink counts towards coverage in full proportion but hardly votes: alpha 191 gives
          // 1.91 votes, alpha 192 gives 192.
          alpha_sum += a / 255.0;
          // Mostly covered samples decide the colour; edge samples are blends of two fills.
          votes[nearest(row[sx])] += a >= 192 ? a : a * 0.01;
        }
      }
      const size_t i = static_cast<size_t>(cy) * width + cx;
      out.coverage[i] = static_cast<float>(alpha_sum / (S * S));
      // Any ink at all gives the cell a colour; whether it is covered enough is left to the
      // caller. Equal votes go to the earlier palette entry.
      if (alpha_sum > 0) out.colour[i] = static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
    }
  return out;
}

}  // namespace pictures
