// A frame that redraws only what changed must leave the window exactly as a whole redraw would.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/sdl/headless_runtime.h"

namespace engine::test {
namespace {

const std::string kScenes = std::string(RAVELUNE_TEST_DIR) + "/fixtures/scenes";

class PartialRedraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.started());
    SetAssetRoot(kScenes);
    auto roots = world.scenes().Instantiate(kScenes + "/showcase.json");
    ASSERT_EQ(roots.size(), 1u);
    screen = roots[0];
    world.Step(1.0f / 30);
    h.runtime.DrawFrame(world, true);
  }
  // The cache outlives the test, and one test writes into a cached picture. Without this the next
  // test could load the altered pixels.
  void TearDown() override { Pictures::ClearCache(); }

  // Steps, draws as a frame does, and compares the window with a whole redraw of the same world.
  void ExpectFrameMatchesWholeRedraw(const std::string& what, bool partial = true) {
    world.Step(1.0f / 30);
    EXPECT_TRUE(h.runtime.DrawFrame(world)) << what << ": nothing drawn";
    const CanvasFit& fit = h.runtime.window().fit();
    long& redrawn = redrawn_;
    redrawn = 0;
    for (const PixelBox& b : h.runtime.renderer().lastDamage()) redrawn += b.area();
    if (partial) {
      EXPECT_LT(redrawn, static_cast<long>(fit.pixelWidth) * fit.pixelHeight / 2) << what;
    }
    PicturePtr frame = h.WindowPixels();
    PicturePtr whole = h.Shot(world, "whole");
    ASSERT_TRUE(frame && whole) << what;
    EXPECT_EQ(DifferingPixels(*frame, *whole), 0) << what;
  }

  // Canvas units squared in window pixels.
  long Pixels(float units) const {
    float scale = h.runtime.window().fit().scale;
    return static_cast<long>(units * scale * scale);
  }

  HeadlessRuntime h;
  World world;
  GameObject* screen = nullptr;
  long redrawn_ = 0;  // pixels the last compared frame redrew
};

// The changes pile up on one scene, so their order counts: "Turned" has to be hidden before it can
// be shown again, and visible before its turn can be seen.
TEST_F(PartialRedraw, EveryKindOfChangeShowsOnTheNextFrameAsAWholeRedrawWouldShowIt) {
  struct Change {
    const char* what;
    std::function<void(GameObject*)> apply;
  };
  const Change changes[] = {
      {"a colour",
       [](GameObject* s) {
         s->Find("Red")->GetComponent<Image>()->color = {0, 0, 1, 1};
       }},
      {"a move",
       [](GameObject* s) {
         // The rect must also vanish from where it was, so the old place needs redrawing as well
         // as the new one.
         s->Find("Red")->rectTransform().anchoredPosition += Vec2{30, -25};
       }},
      {"a group's opacity", [](GameObject* s) { s->Find("Quarter/Inner")->GetComponent<CanvasGroup>()->alpha = 1; }},
      {"a label's text", [](GameObject* s) { s->Find("English")->GetComponent<Text>()->text = "Blue"; }},
      {"an object hidden", [](GameObject* s) { s->Find("Turned")->SetActive(false); }},
      {"an object shown again", [](GameObject* s) { s->Find("Turned")->SetActive(true); }},
      {"a turn",
       [](GameObject* s) {
         s->Find("Turned")->rectTransform().localEulerAngles = {0, 0, 30};
       }},
      {"pixels written under a label's neighbour",
       [](GameObject* s) {
         // Row 0 is the bottom row of the picture. The write reaches the renderer through Apply,
         // not through any change to the object itself.
         PicturePtr picture = s->Find("Checker")->GetComponent<RawImage>()->texture();
         for (int x = 0; x < picture->width(); ++x) picture->SetPixel(x, 0, {255, 255, 0, 255});
         picture->Apply();
       }},
  };
  for (const Change& change : changes) {
    change.apply(screen);
    ExpectFrameMatchesWholeRedraw(change.what);
  }
  // One more step without a change: a frame that would look the same must report that it drew
  // nothing.
  world.Step(1.0f / 30);
  EXPECT_FALSE(h.runtime.DrawFrame(world)) << "nothing changed";
}

// A label moving on every frame leaves the items under it to the kept base layer; changes below
// the label then redraw that layer too, in their boxes.
TEST_F(PartialRedraw, ChangesUnderTheKeptLayersShowAsAWholeRedrawWouldShowThem) {
  auto nudge = [&] { screen->Find("Korean")->rectTransform().anchoredPosition += Vec2{2, 1}; };
  for (int i = 0; i < 10; ++i) {
    nudge();
    ExpectFrameMatchesWholeRedraw("the label moved");
  }
  ASSERT_GT(h.runtime.renderer().baseItems(), 0u) << "no base under the moving label";
  struct Change {
    const char* what;
    std::function<void(GameObject*)> apply;
  };
  const Change changes[] = {
      {"a colour below", [](GameObject* s) { s->Find("Red")->GetComponent<Image>()->color = {0, 0, 1, 1}; }},
      {"objects below hidden", [](GameObject* s) { s->Find("Half")->SetActive(false); }},
      {"and shown again", [](GameObject* s) { s->Find("Half")->SetActive(true); }},
      {"pixels written below",
       [](GameObject* s) {
         PicturePtr picture = s->Find("Checker")->GetComponent<RawImage>()->texture();
         for (int y = 0; y < picture->height(); ++y) picture->SetPixel(0, y, {0, 255, 255, 255});
         picture->Apply();
       }},
  };
  for (const Change& change : changes) {
    change.apply(screen);
    nudge();
    ExpectFrameMatchesWholeRedraw(change.what);
    EXPECT_GT(h.runtime.renderer().baseItems(), 0u) << change.what << ": the base went";
  }
}

// A fill that grows or moves redraws what it gained and lost, not all it covers, and a box
// that reaches into a label copied as it was made need not take in the whole label.
TEST_F(PartialRedraw, AFillRedrawsOnlyThePixelsItGainsOrLoses) {
  GameObject* dot = GameObject::Create("Dot", screen);  // over the English label
  dot->rectTransform().anchorMin = dot->rectTransform().anchorMax = dot->rectTransform().pivot = {0, 0};
  dot->rectTransform().anchoredPosition = {100, 600};
  dot->rectTransform().sizeDelta = {10, 10};
  dot->AddComponent<Image>()->color = {0, 0, 1, 1};
  ExpectFrameMatchesWholeRedraw("the dot added");
  struct Change {
    const char* what;
    std::function<void(GameObject*)> apply;
    float mostUnits;  // the most the frame may redraw, in canvas units squared
  };
  const Change changes[] = {
      // 200 x 160 growing by 20: the strip and its edges, well under a quarter of the fill.
      {"a fill grown", [](GameObject* s) { s->Find("Red")->rectTransform().sizeDelta = {220, 160}; }, 200 * 160 / 4},
      {"a fill shrunk", [](GameObject* s) { s->Find("Red")->rectTransform().sizeDelta = {190, 150}; }, 200 * 160 / 4},
      // The label behind the dot is some 300 x 80.
      {"a dot moved over a label",
       [](GameObject* s) { s->Find("Dot")->rectTransform().anchoredPosition += Vec2{6, 0}; }, 300 * 80 / 8},
  };
  for (const Change& change : changes) {
    change.apply(screen);
    ExpectFrameMatchesWholeRedraw(change.what);
    EXPECT_LT(redrawn_, Pixels(change.mostUnits)) << change.what;
  }
}

// A picture scaled by a tween is copied at many sizes; only a few copies are kept.
TEST_F(PartialRedraw, AGrowingPictureKeepsFewScaledCopies) {
  GameObject* picture = GameObject::Create("Growing", screen);
  picture->rectTransform().sizeDelta = {100, 100};
  picture->AddComponent<Image>()->SetSprite(Pictures::Load("pictures/checker.png"));
  for (int i = 0; i < 40; ++i) {
    // Forty different sizes, from 100 x 100 up to 373 x 295.
    picture->rectTransform().sizeDelta = {100.0f + 7 * i, 100.0f + 5 * i};
    world.Step(1.0f / 30);
    h.runtime.DrawFrame(world);
  }
  // The lower bound shows that scaled copies are in use at all; otherwise the upper bound would
  // hold trivially.
  EXPECT_GE(h.runtime.renderer().textures().scaledCopies(), 1u);
  EXPECT_LE(h.runtime.renderer().textures().scaledCopies(), 4u);
  // Smaller than any size before, so what the last 373 x 295 picture covered has to be restored
  // around it.
  picture->rectTransform().sizeDelta = {90, 90};
  ExpectFrameMatchesWholeRedraw("shrunk again", false);
}

TEST_F(PartialRedraw, AResizeRedrawsEverythingAndLaterChangesStayExact) {
  // The scale becomes 900 / 1248, about 0.721, and the canvas 832 units wide, so nothing drawn
  // before can be kept. That is why the partial limit is off for this frame and back on for the
  // next.
  h.runtime.window().SetSize(600, 900);
  ExpectFrameMatchesWholeRedraw("resized", false);
  screen->Find("Red")->GetComponent<Image>()->color = {0, 1, 0, 1};
  ExpectFrameMatchesWholeRedraw("a colour after the resize");
}

}  // namespace
}  // namespace engine::test
