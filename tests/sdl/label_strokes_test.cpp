// Labels as the window shows them at fractional scales: the one-pixel strokes of small bold
// glyphs (the bar of an 18 px "H") must survive wherever a label lands and however the window
// is sized. Drawn a pixel short of its texture, a label lost a row: "HINT" read "IIINT" in a
// 533 x 866 window.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/assets.h"
#include "engine/ui/text.h"
#include "tests/sdl/headless_runtime.h"

namespace engine::test {
namespace {

const std::string kScenes = std::string(RAVELUNE_TEST_DIR) + "/fixtures/scenes";

int Brightness(Color32 c) { return std::max({c.r, c.g, c.b}); }

// The brightest pixel down the middle column of the ink found in a window-pixel box (y down),
// between the ink's top and bottom rows; -1 when there is no ink.
int MiddleColumnInk(const Picture& shot, int x0, int y0, int x1, int y1) {
  auto at = [&](int x, int y) { return Brightness(shot.GetPixel(x, shot.height() - 1 - y)); };
  int left = x1, right = x0, top = y1, bottom = y0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (at(x, y) > 160) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
  if (left > right) return -1;
  int middle = (left + right) / 2, brightest = 0;
  for (int y = top + 2; y <= bottom - 2; ++y) brightest = std::max(brightest, at(middle, y));
  return brightest;
}

TEST(LabelStrokes, TheBarOfASmallBoldHShowsAtEveryScaleAndPlace) {
  HeadlessRuntime h;
  ASSERT_TRUE(h.started());
  SetAssetRoot(kScenes);
  World world;
  auto roots = world.scenes().Instantiate(kScenes + "/showcase.json");
  ASSERT_EQ(roots.size(), 1u);
  GameObject* label = GameObject::Create("H", roots[0]);
  RectTransform& rt = label->rectTransform();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.sizeDelta = {120, 60};
  Text* text = label->AddComponent<Text>();
  text->text = "H";
  text->fontStyle = Text::FontStyle::Bold;
  text->alignment = TextAnchor::MiddleCenter;
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  text->color = {1, 1, 1, 1};

  const std::pair<int, int> windows[] = {{480, 780}, {533, 866}, {577, 937}, {640, 1040}, {711, 1155}};
  for (auto [width, height] : windows) {
    h.runtime.window().SetSize(width, height);
    for (int fontSize : {22, 26, 28})
      for (float narrow : {1.0f, 0.7f})    // as a long clue is narrowed into its place
        for (float step : {0.0f, 0.3f, 0.55f, 0.8f}) {  // where a pixel's edge falls
          rt.localScale = {narrow, 1, 1};
          rt.anchoredPosition = {300 + step, 200 + step};
          text->fontSize = fontSize;
          world.Step(1.0f / 30);
          PicturePtr shot = h.Shot(world);
          ASSERT_TRUE(shot);
          const CanvasFit& fit = h.runtime.window().fit();
          Vec2 a = fit.CanvasToPixel({rt.anchoredPosition.x, rt.anchoredPosition.y + 60});
          Vec2 b = fit.CanvasToPixel({rt.anchoredPosition.x + 120, rt.anchoredPosition.y});
          EXPECT_GT(MiddleColumnInk(*shot, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x) + 1,
                                    static_cast<int>(b.y) + 1),
                    120)
              << width << " x " << height << ", font size " << fontSize << ", narrowed to " << narrow << ", offset "
              << step;
        }
  }
}

}  // namespace
}  // namespace engine::test
