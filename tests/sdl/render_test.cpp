#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/sdl/headless_runtime.h"

namespace engine::test {
namespace {

const std::string kScenes = std::string(RAVELUNE_TEST_DIR) + "/fixtures/scenes";

// The canvas-space extent of the screenshot's pixels that pass a test, within a canvas rect.
struct Extent {
  // The limits start inside out so that the first match sets all four. With no match they stay
  // that way, so check the pixel count before using them.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  int pixels = 0;
};
Extent Find(const HeadlessRuntime& h, const Picture& shot, Rect area, const std::function<bool(Color32)>& test) {
  const CanvasFit& fit = h.runtime.window().fit();
  // Canvas y grows upwards and pixel y downwards, so the rect's top edge gives the first pixel row
  // and its bottom edge the last.
  Vec2 a = fit.CanvasToPixel({area.x, area.yMax()}), b = fit.CanvasToPixel({area.xMax(), area.y});
  Extent e;
  for (int py = static_cast<int>(a.y); py < static_cast<int>(b.y); ++py)
    for (int px = static_cast<int>(a.x); px < static_cast<int>(b.x); ++px) {
      // Picture rows count from the bottom, hence the flip of the window row.
      if (!test(shot.GetPixel(px, shot.height() - 1 - py))) continue;
      // Measured at the pixel's centre. At scale 0.625 a pixel is 1.6 units wide, so an extent can
      // fall 0.8 units short of the true edge on each side.
      Vec2 c = fit.PixelToCanvas({px + 0.5f, py + 0.5f});
      e.left = std::min(e.left, c.x);
      e.right = std::max(e.right, c.x);
      e.bottom = std::min(e.bottom, c.y);
      e.top = std::max(e.top, c.y);
      ++e.pixels;
    }
  return e;
}

class ShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.started());
    SetAssetRoot(kScenes);
    roots = world.scenes().Instantiate(kScenes + "/showcase.json");
    ASSERT_EQ(roots.size(), 1u);
    screen = roots[0];
    // A scene file cannot ask for point sampling yet.
    screen->Find("Checker")->GetComponent<RawImage>()->texture()->filterMode = FilterMode::Point;
    world.Step(1.0f / 30);
  }
  // The fixture sets point sampling on a cached picture; clearing the cache keeps that out of the
  // next test.
  void TearDown() override { Pictures::ClearCache(); }

  HeadlessRuntime h;
  World world;
  std::vector<GameObject*> roots;
  GameObject* screen = nullptr;
};

TEST_F(ShowcaseTest, RectsGroupsPicturesFillsAndTurnsLandWhereTheyShould) {
  PicturePtr shot = h.Shot(world, "showcase");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 480);
  EXPECT_EQ(shot->height(), 780);
  // The greys are white blended over the background's 32: 32 + 223 x 0.5 is about 144, and 32 +
  // 223 x 0.25 about 88. The sampling probes lie 12 units either side of the middle, where
  // blending would show most. The bar covered x 560 to 760 and y 860 to 900 before its turn, and
  // covers x 640 to 680 and y 780 to 980 after it, so each bar probe lies in just one of the two.
  struct Probe {
    const char* what;
    Vec2 canvas;
    int r, g, b;
  } probes[] = {
      {"background", {260, 1120}, 32, 32, 32},
      {"red rect", {140, 1120}, 255, 0, 0},
      {"white at group alpha 0.5", {380, 1120}, 144, 144, 144},
      {"white at nested alpha 0.5 x 0.5", {620, 1120}, 88, 88, 88},
      // 2 x 2 picture, point sampled: pure texels right beside the middle (bilinear would blend).
      {"point sampled, bottom left", {40 + 240 * 0.45f, 760 + 240 * 0.45f}, 255, 0, 0},
      {"point sampled, bottom right", {40 + 240 * 0.55f, 760 + 240 * 0.45f}, 0, 0, 255},
      {"point sampled, top left", {40 + 240 * 0.45f, 760 + 240 * 0.55f}, 0, 255, 0},
      {"point sampled, top right", {40 + 240 * 0.55f, 760 + 240 * 0.55f}, 255, 255, 255},
      // The same picture (so point sampled too), filled half way from the left: its left
      // column, the rest not drawn.
      {"filled, left column bottom", {344, 790}, 255, 0, 0},
      {"filled, left column top", {344, 970}, 0, 255, 0},
      {"filled, beyond the fill", {500, 880}, 32, 32, 32},
      // 200 x 40 turned a quarter round its centre (660, 880).
      {"turned bar, above the centre", {660, 960}, 0, 255, 0},
      {"turned bar, where it lay unturned", {740, 880}, 32, 32, 32},
  };
  for (const Probe& p : probes) {
    Color32 c = h.At(*shot, p.canvas);
    EXPECT_TRUE(Near(c, p.r, p.g, p.b)) << p.what << ": " << Describe(c);
  }
}

TEST_F(ShowcaseTest, LabelsShowTheirColouredRunsAtTheirMeasuredWidth) {
  PicturePtr shot = h.Shot(world, "labels");
  ASSERT_TRUE(shot);
  // The wide gap between 90 and 180 leaves out the soft edges of glyphs, which mix with the dark
  // background, and keeps the three colours apart: yellow is too green to pass as red and too red
  // to pass as green.
  auto red = [](Color32 c) { return c.r > 180 && c.g < 90 && c.b < 90; };
  auto green = [](Color32 c) { return c.g > 180 && c.r < 90 && c.b < 90; };
  auto yellow = [](Color32 c) { return c.r > 180 && c.g > 180 && c.b < 90; };
  // The rects are x, y, width and height, so the English label spans y 560 to 660 and the Korean
  // one 420 to 520.
  Rect english{40, 560, 700, 100}, korean{40, 420, 700, 100};
  Extent r = Find(h, *shot, english, red), g = Find(h, *shot, english, green), y = Find(h, *shot, korean, yellow);
  ASSERT_GT(r.pixels, 50);
  ASSERT_GT(g.pixels, 50);
  ASSERT_GT(y.pixels, 200);
  EXPECT_LT(r.right, g.left) << "\"Red\" comes before \"Green\"";
  // Upper-left alignment: the text starts at the label's left edge and hangs from its top.
  EXPECT_NEAR(r.left, 40, 12);
  EXPECT_GT(r.top, 660 - 30);
  FontMetrics& m = Fonts::Metrics();
  // From the left of the first word to the right of the last is the whole line, space included.
  // The 8% allows for ink that does not fill a glyph's advance at either end.
  EXPECT_NEAR(g.right - r.left, m.Width("", 64, false, false, "Red Green"),
              0.08f * m.Width("", 64, false, false, "Red Green"));
  // Five syllables at size 64 would be 320 units if square; the check asks for more than 204.8.
  float hangul = m.Width("", 64, false, false, "안녕하세요");
  EXPECT_GT(hangul, 4 * 64 * 0.8f) << "Hangul glyphs are about a square each";
  EXPECT_NEAR(y.right - y.left, hangul, 0.08f * hangul);
  // Every glyph landed within the label's rect.
  EXPECT_GE(y.bottom, korean.y);
  EXPECT_LE(y.top, korean.yMax());
}

TEST_F(ShowcaseTest, UnchangedLabelsAreNotMadeAgainAndFadesDoNotRemakeThem) {
  DrawListRenderer& renderer = h.runtime.renderer();
  h.runtime.DrawFrame(world, true);
  // One for each of the scene's two labels. Later checks compare with this count, so they measure
  // just what was made since.
  uint64_t made = renderer.text().rasterised();
  EXPECT_EQ(made, 2u);
  h.runtime.DrawFrame(world, true);
  EXPECT_EQ(renderer.text().rasterised(), made);

  screen->AddComponent<CanvasGroup>()->alpha = 0.5f;  // every colour changes, none of the texts
  world.Step(1.0f / 30);
  h.runtime.DrawFrame(world, true);
  EXPECT_EQ(renderer.text().rasterised(), made);

  screen->Find("English")->GetComponent<Text>()->text = "Other";
  world.Step(1.0f / 30);
  h.runtime.DrawFrame(world, true);
  // One more, not two: the Korean label is still reused.
  EXPECT_EQ(renderer.text().rasterised(), made + 1);
}

TEST_F(ShowcaseTest, AnUnchangedFrameIsNotDrawnAgainButPixelWritesAre) {
  DrawListRenderer& renderer = h.runtime.renderer();
  DrawList list;
  // Built once and rendered again and again, so that any difference between the calls comes from
  // the picture's pixels and not from the list.
  BuildDrawList(world, list);
  EXPECT_TRUE(renderer.Render(list));
  EXPECT_FALSE(renderer.Render(list)) << "nothing changed";

  // The point-sampled picture written pixel by pixel, as the clear sequence does.
  PicturePtr picture = screen->Find("Checker")->GetComponent<RawImage>()->texture();
  uint64_t uploads = renderer.textures().uploads();
  picture->SetPixel(0, 0, {255, 255, 0, 255});
  EXPECT_FALSE(renderer.Render(list)) << "written but not applied";
  picture->Apply();
  EXPECT_TRUE(renderer.Render(list));
  EXPECT_EQ(renderer.textures().uploads(), uploads + 1);
  PicturePtr shot = h.Shot(world);
  ASSERT_TRUE(shot);
  // The centre of the bottom-left texel, canvas point (100, 820), which was red before the write.
  Color32 c = h.At(*shot, {40 + 240 * 0.25f, 760 + 240 * 0.25f});
  EXPECT_TRUE(Near(c, 255, 255, 0)) << Describe(c);
}

TEST_F(ShowcaseTest, AWideWindowShowsMoreCanvasAndDrawsWhatLiesThere) {
  h.runtime.window().SetSize(960, 780);
  // The height still sets the scale, 780 / 1248 = 0.625, and 960 / 0.625 gives 1536 units of
  // width.
  EXPECT_EQ(h.runtime.window().fit().canvasSize, (Vec2{1536, 1248}));
  // The shared canvas size must follow the window at once, before any step or draw.
  EXPECT_EQ(Canvas::size(), (Vec2{1536, 1248}));
  PicturePtr shot = h.Shot(world, "wide");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 960);
  // The screen is stretched over the canvas, the red rect sits at its lower-left corner's offset.
  EXPECT_TRUE(Near(h.At(*shot, {1500, 600}), 32, 32, 32)) << "background far right";
  EXPECT_TRUE(Near(h.At(*shot, {140, 1120}), 255, 0, 0)) << "red rect";

  // Made the design's size and centred, the screen leaves the margins empty: black.
  RectTransform& t = screen->rectTransform();
  t.anchorMin = t.anchorMax = {0.5f, 0.5f};
  t.sizeDelta = Canvas::kDesignSize;
  world.Step(1.0f / 30);
  shot = h.Shot(world, "wide_centred");
  ASSERT_TRUE(shot);
  // The margins are (1536 - 768) / 2 = 384 units, or 240 pixels, so pixel column 100 lies well
  // inside the left one.
  EXPECT_TRUE(Near(shot->GetPixel(100, 400), 0, 0, 0)) << "margin";
  Rect design = Canvas::DesignArea();
  // The same point of the design as before, now moved right by the margin to canvas x 524.
  EXPECT_TRUE(Near(h.At(*shot, {design.x + 140, design.y + 1120}), 255, 0, 0)) << "red rect in the design area";
}

// A band of plain tiles side by side (the board's clue band) shows no seam at a fractional scale.
TEST_F(ShowcaseTest, TilesSideBySideLeaveNoSeamAtAnyScale) {
  h.runtime.window().SetSize(533, 866);  // 0.694 pixels a unit
  GameObject* band = GameObject::Create("Band", screen);
  RectTransform& whole = band->rectTransform();
  whole.anchorMin = {0, 0};
  whole.anchorMax = {1, 1};
  whole.sizeDelta = {0, 0};
  for (int k = 0; k < 10; ++k) {
    GameObject* tile = GameObject::Create("Tile" + std::to_string(k), band);
    RectTransform& rt = tile->rectTransform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {100 + 33.3f * k, 300};
    rt.sizeDelta = {33.3f, 40};
    tile->AddComponent<Image>()->color = {1, 1, 1, 1};
  }
  world.Step(1.0f / 30);
  PicturePtr shot = h.Shot(world, "band");
  ASSERT_TRUE(shot);
  const Extent white = Find(h, *shot, {100, 300, 333, 40}, [](Color32 c) { return c.r > 250 && c.g > 250 && c.b > 250; });
  const Extent all = Find(h, *shot, {100, 300, 333, 40}, [](Color32) { return true; });
  EXPECT_EQ(white.pixels, all.pixels) << "every pixel of the band is a tile's";
}

}  // namespace
}  // namespace engine::test
