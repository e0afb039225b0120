#pragma once
// Lays text out with the Nanum fonts the game draws with, for tests that measure drawn text;
// the measuring goes back to the stand-in metrics when this ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/font_finder.h"
#include "engine/sdl/sdl_font_metrics.h"
#include "engine/sdl/sdl_fonts.h"

namespace engine::test {

class RealFonts {
 public:
  RealFonts() {
    std::string error;
    auto files = FindFont(KnownFontPaths(), &error);
    if (!files || !fonts_.Open(*files, error)) {
      ADD_FAILURE() << error;
      return;
    }
    Fonts::SetMetrics(std::make_shared<SdlFontMetrics>(fonts_));
  }
  ~RealFonts() { Fonts::SetMetrics(nullptr); }
  RealFonts(const RealFonts&) = delete;
  RealFonts& operator=(const RealFonts&) = delete;
  // For tests that render with the faces themselves.
  SdlFonts& fonts() { return fonts_; }

 private:
  SdlFonts fonts_;
};

}  // namespace engine::test
