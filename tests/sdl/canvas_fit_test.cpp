#include "engine/sdl/canvas_fit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CanvasFit, FitsTheCanvasWholeAndCentredWhateverTheWindowShape) {
  struct Case {
    int w, h;
    float scale, offsetX, offsetY;
  } cases[] = {
      {480, 780, 0.625f, 0, 0},     // the design's shape
      {960, 780, 0.625f, 240, 0},   // wide: margins left and right
      {480, 1000, 0.625f, 0, 110},  // tall: margins above and below
      {1536, 2496, 2, 0, 0},        // high-DPI drawable
      {0, 0, 1.0f / 1248, 0.5f - 768.0f / 1248 / 2, 0},  // minimised: one pixel, no division by zero
  };
  for (const Case& c : cases) {
    CanvasFit fit = FitCanvas(c.w, c.h);
    EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(fit.offset.x, c.offsetX, 1e-4) << c.w << "x" << c.h;
    EXPECT_NEAR(fit.offset.y, c.offsetY, 1e-4) << c.w << "x" << c.h;
    // Canvas corners land on the canvas's pixel corners, y flipped, and back.
    Vec2 topLeft = fit.CanvasToPixel({0, 1248});
    EXPECT_NEAR(topLeft.x, c.offsetX, 1e-3);
    EXPECT_NEAR(topLeft.y, c.offsetY, 1e-3);
    Vec2 back = fit.PixelToCanvas(fit.CanvasToPixel({100, 200}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);
  }
  EXPECT_EQ(FitCanvas(480, 780).TopLeftToCanvas({10, 20}), Vec2(10, 1228));
}

}  // namespace
}  // namespace engine
