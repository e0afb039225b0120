/*
 * Draws all entries with cairo as a grid of equal tiles, twelve to a row, and saves the sheet as a
 * PNG. Each picture is scaled to fit a square box and centred in it, then the piece borders go on
 * top of the cells and the label below the box. Entries only point at their pictures, which must
 * live until the call returns.
 */
#include "tools/pictures/contact_sheet.h"

#include <cairo.h>

#include <algorithm>

#include "tools/puzzle/cell_contrast.h"

namespace pictures {

bool WriteContactSheet(const std::vector<SheetEntry>& entries, const std::filesystem::path& file, std::string* error) {
  constexpr int kBox = 150, kLabel = 16, kPad = 8, kColumns = 12;
  const int tile_w = kBox + 2 * kPad, tile_h = kBox + kLabel + 2 * kPad;
  // Rounds up, so 25 entries take (25 + 11) / 12 = 3 rows.
  const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * tile_w, rows * tile_h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (size_t i = 0; i < entries.size(); ++i) {
    const CellPicture& p = *entries[i].picture;
    // The tighter side sets the scale and keeps cells square. A 20x10 picture gets cells of 7.5,
    // fills the 150 across and is 75 high, so it moves down by 37.5.
    const double cell = std::min(double(kBox) / p.width, double(kBox) / p.height);
    const double ox = (i % kColumns) * tile_w + kPad + (kBox - cell * p.width) / 2;
    const double oy = (i / kColumns) * tile_h + kPad + (kBox - cell * p.height) / 2;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        // Empty cells as the board shows them, in a faint checker so the grid can be counted.
        const puzzle::Rgba empty = puzzle::kCellGrounds[0].colour;
        const double lift = (x + y) % 2 ? 0.025 : 0;
        if (const int c = p.at(x, y); c != CellPicture::kEmpty)
          cairo_set_source_rgb(cr, p.palette[c].r / 255.0, p.palette[c].g / 255.0, p.palette[c].b / 255.0);
        else
          cairo_set_source_rgb(cr, empty.r / 255.0 + lift, empty.g / 255.0 + lift, empty.b / 255.0 + lift);
        cairo_rectangle(cr, ox + x * cell, oy + y * cell, cell, cell);
        cairo_fill(cr);
      }
    cairo_set_source_rgb(cr, 0.85, 0.2, 0.2);
    cairo_set_line_width(cr, 1);
    // Only borders between pieces are drawn: the loop starts one piece in and stops before the far
    // edge, so a picture of one piece gets no line. The piece must be above zero or the loop would
    // not advance.
    for (int x = entries[i].piece; x < p.width; x += entries[i].piece) {
      cairo_move_to(cr, ox + x * cell, oy);
      cairo_line_to(cr, ox + x * cell, oy + p.height * cell);
    }
    for (int y = entries[i].piece; y < p.height; y += entries[i].piece) {
      cairo_move_to(cr, ox, oy + y * cell);
      cairo_line_to(cr, ox + p.width * cell, oy + y * cell);
    }
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, (i % kColumns) * tile_w + kPad, (i / kColumns) * tile_h + kPad + kBox + kLabel - 3);
    cairo_show_text(cr, entries[i].label.c_str());
  }
  cairo_destroy(cr);
  // Cairo records errors in its objects instead of throwing, so the drawing calls go unchecked and
  // this status decides the result. The surface is released before either return.
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = file.string() + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace pictures
