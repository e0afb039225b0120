// The board in windows much wider and much taller than the design, in the real program: all that
// lies beyond the design area is the letterbox bars (or the banner strip below a tall design),
// never bare black.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/e2e/ravelune_run.h"

namespace {

using e2e::Ravelune;
using e2e::Shot;
using engine::test::TempDir;

constexpr float kDesignWidth = 768, kDesignHeight = 1248, kBannerHeight = 96;

TEST(WindowShapeRun, NothingBeyondTheDesignIsLeftBlack) {
  for (auto [width, height] : {std::pair{1280, 780}, {480, 1200}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    TempDir dir;
    e2e::Outcome run = Ravelune(dir, "wait 6\nshot board\n", "--play 1:2 --window-size " + size);
    ASSERT_EQ(run.status, 0) << run.log;
    engine::PicturePtr shot = Shot(dir, "board");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), width);
    const float scale = std::min(width / kDesignWidth, height / kDesignHeight);
    const float left = (width - kDesignWidth * scale) / 2, bottom = (height - kDesignHeight * scale) / 2;
    const float bannerTop = kBannerHeight * scale;  // the strip lies along the window's bottom edge
    int black = 0;
    for (int y = 0; y < shot->height(); ++y)
      for (int x = 0; x < shot->width(); ++x) {
        const bool inDesign = x >= left && x < width - left && y >= bottom && y < height - bottom;
        const bool inBanner = y < bannerTop && x >= left && x < width - left;
        const engine::Color32 c = shot->GetPixel(x, y);
        black += !inDesign && !inBanner && c.r < 4 && c.g < 4 && c.b < 4;
      }
    EXPECT_EQ(black, 0);
  }
}

}  // namespace
