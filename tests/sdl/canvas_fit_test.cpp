#include "engine/sdl/canvas_fit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The design always fits whole; the window's extra length on one side becomes canvas units.
TEST(CanvasFit, TheCanvasIsTheWholeWindowInUnitsAtTheScaleThatFitsTheDesign) {
  struct Case {
    int w, h;
    float scale, unitsW, unitsH;
  } cases[] = {
      {480, 780, 0.625f, 768, 1248},              // the design's shape
      {1536, 2496, 2, 768, 1248},                 // high-DPI drawable of that shape
      {720, 1600, 0.9375f, 768, 1600 / 0.9375f},  // a tall phone: full width, more height
      {960, 780, 0.625f, 1536, 1248},             // wide: full height, more width
      {2000, 780, 0.625f, 3200, 1248},
      {0, 0, 1.0f / 1248, 1248, 1248},  // minimised: one pixel, no division by zero
  };
  for (const Case& c : cases) {
    CanvasFit fit = FitCanvas(c.w, c.h);
    EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(fit.canvasSize.x, c.unitsW) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(fit.canvasSize.y, c.unitsH) << c.w << "x" << c.h;
    // The canvas's top-left corner is the window's; points go to pixels and back.
    Vec2 topLeft = fit.CanvasToPixel({0, fit.canvasSize.y});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    Vec2 back = fit.PixelToCanvas(fit.CanvasToPixel({100, 200}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);
  }
}

}  // namespace
}  // namespace engine
