// Renders one SVG drawing of the interface to a PNG of the drawing's own pixel size, or WIDTH
// pixels wide (the height in proportion).
//   render_svg IN.svg OUT.png [WIDTH]
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // Zero stands for "no WIDTH given", so the drawing keeps its own size. atoi also gives 0 for
  // text such as "abc", which the check below then rejects.
  const int wanted = argc == 4 ? std::atoi(argv[3]) : 0;
  if ((argc != 3 && argc != 4) || (argc == 4 && wanted <= 0)) {
    std::fprintf(stderr, "usage: render_svg IN.svg OUT.png [WIDTH]\n");
    return 2;
  }
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (!svg) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error ? error->message : "cannot read");
    return 1;
  }
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height)) {
    std::fprintf(stderr, "%s: the drawing needs width and height in pixels\n", argv[1]);
    return 1;
  }
  if (wanted) {
    // Height comes first because it needs the old width: 200 by 100 with WIDTH 50 gives 100 * 50 /
    // 200 = 25.
    height = height * wanted / width;
    width = wanted;
  }
  // Rounding up keeps a partly covered last row or column: a height of 24.5 gets 25 pixels, while
  // the viewport stays 24.5.
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)std::ceil(width), (int)std::ceil(height));
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(svg, cr, &viewport, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error ? error->message : "cannot draw");
    return 1;
  }
  cairo_destroy(cr);
  // The status is held so that surface and handle are released before a failed write is reported.
  cairo_status_t status = cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
