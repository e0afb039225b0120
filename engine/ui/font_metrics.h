#pragma once
// Text measurement used by label layout and best fit. The default is a fixed metric (every
// character 0.55 x size wide, lines 1.2 x size apart) so layout runs without fonts; the SDL
// runtime installs one backed by the real fonts.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Advance width of UTF-8 text without line breaks, in canvas units, at a font size in units.
  // font "" is the default font.
  virtual float Width(std::string_view font, float size, bool bold, bool italic, std::string_view utf8) = 0;
  // Distance between the baselines of two lines at line spacing 1.
  virtual float LineHeight(std::string_view font, float size) = 0;
  // Distance from the top of a line to its baseline.
  virtual float Ascent(std::string_view font, float size) = 0;
};

class FixedFontMetrics : public FontMetrics {
 public:
  static constexpr float kCharWidth = 0.55f, kLineHeight = 1.2f, kAscent = 1.0f;
  float Width(std::string_view font, float size, bool bold, bool italic, std::string_view utf8) override;
  float LineHeight(std::string_view, float size) override { return kLineHeight * size; }
  float Ascent(std::string_view, float size) override { return kAscent * size; }
};

namespace Fonts {
// Installs the metrics (nullptr: back to the fixed metric). Labels lay themselves out again.
void SetMetrics(std::shared_ptr<FontMetrics> metrics);
FontMetrics& Metrics();
uint32_t MetricsGeneration();  // changes with every SetMetrics
}  // namespace Fonts

// Number of code points in UTF-8 text (bad bytes count one each).
int CountCodePoints(std::string_view utf8);

}  // namespace engine
