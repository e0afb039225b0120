/*
 * Converts between cairo's 32-bit pixels, whose colours are premultiplied by alpha, and the
 * straight colours of RgbaImage. Reading decodes the PNG into a cairo surface and divides alpha
 * out of each pixel; writing multiplies it back in and lets cairo encode the result. Both walk the
 * surface memory directly, so cairo must be flushed before the access and told about changes after
 * it.
 */
#include "tools/puzzle/png_image.h"

#include <cairo.h>

#include <memory>

namespace puzzle {

namespace {
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string* error) {
  SurfacePtr surface(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
  // A failed load still returns a surface object, so failure shows in its status and not as a null
  // pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = file.string() + ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
    return std::nullopt;
  }
  cairo_surface_flush(surface.get());
  const int w = cairo_image_surface_get_width(surface.get());
  const int h = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const cairo_format_t format = cairo_image_surface_get_format(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y) {
    // The stride counts bytes and may include padding after the last pixel, so the row is found
    // before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      uint8_t a = format == CAIRO_FORMAT_ARGB32 ? p >> 24 : 255;
      uint8_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      if (a != 0 && a != 255) {  // cairo keeps colours premultiplied by alpha
        // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        r = static_cast<uint8_t>((r * 255 + a / 2) / a);
        g = static_cast<uint8_t>((g * 255 + a / 2) / a);
        b = static_cast<uint8_t>((b * 255 + a / 2) / a);
      } else if (a == 0) {
        // Alpha 0 would divide by zero and has no colour to recover, so such pixels all become the
        // same zero value and compare equal.
        r = g = b = 0;
      }
      image.at(x, y) = {r, g, b, a};
    }
  }
  return image;
}

bool WritePng(const RgbaImage& image, const std::filesystem::path& file, std::string* error) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height),
                     &cairo_surface_destroy);
  cairo_surface_flush(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const Rgba& c = image.at(x, y);
      // Rounded to nearest, and never above alpha: 128 at alpha 128 gives 16511 / 255 = 64, which
      // ReadPng turns back into 128.
      auto pre = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
      row[x] = (uint32_t(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
    }
  }
  // The pixels were changed behind cairo's back, so it must drop anything it cached before
  // encoding.
  cairo_surface_mark_dirty(surface.get());
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = file.string() + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace puzzle
