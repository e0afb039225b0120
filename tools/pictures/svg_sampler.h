#pragma once
// Renders an SVG drawing (librsvg + cairo) at many samples per cell and reduces it to cells:
// how much of each cell the drawing covers and which of the drawing's own fill colours rules it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/pictures/cell_picture.h"

namespace pictures {

struct CellSamples {
  int width = 0, height = 0;
  std::vector<float> coverage;  // 0..1 per cell
  std::vector<int> colour;      // index into the drawing's palette, -1 where nothing is drawn
};

struct Placement {
  double zoom = 1;                  // 1: the drawing's bounding box just fits the frame
  double shift_x = 0, shift_y = 0;  // in cells
  bool mirror = false;
};

class SvgDrawing {
 public:
  static std::optional<SvgDrawing> Load(const std::filesystem::path& file, std::string* error);
  SvgDrawing(SvgDrawing&&) noexcept;
  SvgDrawing& operator=(SvgDrawing&&) noexcept;
  ~SvgDrawing();

  CellSamples Sample(int width, int height, const Placement& placement) const;
  const std::vector<Rgb>& palette() const { return palette_; }

 private:
  SvgDrawing() = default;
  struct Handle;
  std::unique_ptr<Handle> handle_;
  std::vector<Rgb> palette_;
  double box_[4] = {0, 0, 0, 0};  // drawing bounds in document units: x0, y0, x1, y1
  double doc_size_ = 36;
};

}  // namespace pictures
