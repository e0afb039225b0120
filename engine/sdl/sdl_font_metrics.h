#pragma once
// Text measurement by the real fonts, for label layout and best fit.
#include "engine/sdl/sdl_fonts.h"
#include "engine/ui/font_metrics.h"

namespace engine {

class SdlFontMetrics : public FontMetrics {
 public:
  explicit SdlFontMetrics(SdlFonts& fonts) : fonts_(fonts) {}
  float Width(std::string_view font, float size, bool bold, bool italic, std::string_view utf8) override;
  float LineHeight(std::string_view font, float size) override;
  float Ascent(std::string_view font, float size) override;

 private:
  SdlFonts& fonts_;
};

}  // namespace engine
