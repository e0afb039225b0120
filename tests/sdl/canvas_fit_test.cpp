#include "engine/sdl/canvas_fit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/sdl/headless_runtime.h"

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

// A window squeezed short and wide (1200 x 420 once made the fail screen's texts 7 px tall) stops
// at the smallest size, where the design keeps the scale its texts were sized for.
TEST(CanvasFit, TheWindowStopsAtTheSizeWhereTextsStayReadable) {
  test::HeadlessRuntime headless;
  ASSERT_TRUE(headless.started());
  SdlWindow& window = headless.runtime.window();
  SDL_SetWindowSize(window.window(), 1200, 420);
  window.UpdateFit();
  int w = 0, h = 0, leastW = 0, leastH = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  SDL_GetWindowMinimumSize(window.window(), &leastW, &leastH);
  EXPECT_GE(w, leastW);
  EXPECT_GE(h, leastH);
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const WindowSize least = MinimumWindowSize(usable.w, usable.h);
  EXPECT_EQ(leastW, least.width);
  EXPECT_EQ(leastH, least.height);
  EXPECT_GE(window.fit().scale, FitCanvas(least.width, least.height).scale - 1e-4f);
}

// Only a display too small for the readable window makes the least window smaller.
TEST(CanvasFit, TheLeastWindowFitsTheDisplay) {
  struct Case {
    int usableW, usableH, w, h;
  } cases[] = {
      {1920, 1050, 480, 780},  // room to spare
      {1366, 706, 480, 706},   // a laptop's 768 rows less a panel and a title bar
      {400, 600, 400, 600},    // smaller both ways
      {0, -5, 1, 1},           // a display that reports nothing usable
  };
  for (const Case& c : cases) {
    const WindowSize least = MinimumWindowSize(c.usableW, c.usableH);
    EXPECT_EQ(least.width, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(least.height, c.h) << c.usableW << "x" << c.usableH;
  }
}

}  // namespace
}  // namespace engine
