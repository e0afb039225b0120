// The slide-in, the press punch and the letterbox bars on a test clock.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_events.h"
#include "game/ambient/button_effect.h"
#include "game/ambient/do_move_xy_from.h"
#include "game/ambient/ui_mask.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Every wait below is a count of these steps, so 20 steps are about 0.67 s.
constexpr float kFrame = 1.0f / 30;

// The figure is built hidden, so nothing slides until a test activates it; by then both gaps are
// set. The gaps are signed offsets from its own place: with 60 and -40 the slide starts at (160,
// 160) and ends at (100, 200).
struct Slide : public ::testing::Test {
  Slide() {
    GameObject* parent = GameObject::Create("Screen");
    parent->rectTransform().sizeDelta = {768, 1248};
    object = GameObject::Create("Figure", parent);
    object->SetActive(false);
    object->rectTransform().anchoredPosition = {100, 200};
    slide = object->AddComponent<DoMoveXYFrom>();
    slide->fGapX = 60;
    slide->fGapY = -40;
  }
  Vec2 At() const { return object->rectTransform().localPosition(); }
  engine::World world;
  GameObject* object = nullptr;
  DoMoveXYFrom* slide = nullptr;
};

TEST_F(Slide, ComesInFromItsGapsAndEndsInItsPlace) {
  object->SetActive(true);
  world.Step(kFrame);  // out-circ: a third of the way in after the first frame
  // Out-circ is sqrt(1 - (1 - t)^2). One frame of a half-second slide is t = 0.067, which gives
  // 0.36, so x is about 138.4 and y about 174.4.
  EXPECT_NEAR(At().x, 160 - 60 * 0.36f, 1);
  EXPECT_NEAR(At().y, 160 + 40 * 0.36f, 1);
  for (int i = 0; i < 20; ++i) world.Step(kFrame);
  // The comparison is exact, so the slide has to finish on the stored place and not merely close
  // to it.
  EXPECT_EQ(At(), (Vec2{100, 200}));
}

TEST_F(Slide, HiddenMidwayIsLeftInPlaceAndSlidesAgainWhenShown) {
  object->SetActive(true);
  for (int i = 0; i < 4; ++i) world.Step(kFrame);
  // Without this guard the check after hiding would also pass for a slide that had never moved the
  // figure.
  ASSERT_NE(At(), (Vec2{100, 200}));
  object->SetActive(false);
  // No step runs between hiding and this check, so the deactivation itself has to put the figure
  // back.
  EXPECT_EQ(At(), (Vec2{100, 200}));

  slide->fGapY = 0;  // along x only this time
  object->SetActive(true);
  world.Step(kFrame);
  EXPECT_GT(At().x, 100);
  EXPECT_EQ(At().y, 200);
}

// A left page arrow is the right one mirrored (scale x -1): a press must not unmirror it.
TEST(ButtonPunch, EveryPressStartsTheSameShakeFromTheButtonsOwnScale) {
  // Each scale gets a world of its own, so no shake is carried over from the round before.
  for (engine::Vec3 own : {engine::Vec3{1, 1, 1}, engine::Vec3{-1, 1, 1}, engine::Vec3{0.8f, 0.8f, 1}}) {
    SCOPED_TRACE(::testing::Message() << "scale " << own.x << " " << own.y);
    engine::World world;
    GameObject* button = GameObject::Create("Button");
    button->rectTransform().localScale = own;
    auto* effect = button->AddComponent<ButtonEffect>();
    engine::PointerEventData press;
    auto scale = [&] { return button->rectTransform().localScale; };

    effect->OnPointerDown(press);
    std::vector<float> shake;
    for (int i = 0; i < 4; ++i) {
      world.Step(kFrame);
      shake.push_back(scale().x);
      EXPECT_GT(scale().x * own.x, 0) << "the shake keeps the mirroring";
    }
    // The shake must still be running here, or the second press would not interrupt anything.
    EXPECT_NE(shake.back(), own.x);

    effect->OnPointerDown(press);  // mid-shake
    // Checked before any step: the press itself restores the own scale. Taking the shaken scale as
    // the new base would let repeated presses drift.
    EXPECT_EQ(scale().x, own.x);
    EXPECT_EQ(scale().y, own.y);
    // The same four samples must come back, which shows that the shake restarts from its beginning
    // and that the interrupted one adds nothing.
    for (float expected : shake) {
      world.Step(kFrame);
      EXPECT_FLOAT_EQ(scale().x, expected);
    }
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    EXPECT_EQ(scale().x, own.x);
    EXPECT_EQ(scale().y, own.y);
    EXPECT_EQ(scale().z, own.z);
  }
}

// The root is stretched over the whole canvas by its anchors and a zero sizeDelta, so it follows
// each new canvas size. The four bars are its children.
class Letterbox : public ::testing::Test {
 protected:
  Letterbox() {
    GameObject* root = GameObject::Create("UIMask");
    root->rectTransform().anchorMin = {0, 0};
    root->rectTransform().anchorMax = {1, 1};
    root->rectTransform().sizeDelta = {0, 0};
    mask = root->AddComponent<UIMask>();
    mask->leftMask = GameObject::Create("Left", root);
    mask->rightMask = GameObject::Create("Right", root);
    mask->topMask = GameObject::Create("Top", root);
    mask->bottomMask = GameObject::Create("Bottom", root);
  }
  // The canvas size is static and outlives the test, so it is set back for the tests that run
  // after this one.
  ~Letterbox() override { engine::Canvas::SetSize(engine::kCanvasSize); }
  // Widths of the side bars and heights of the top and bottom ones; 0 when hidden.
  std::array<float, 4> Bars() const {
    // A hidden bar counts as 0 whatever size it still holds.
    auto w = [](GameObject* o, bool x) {
      return o->activeSelf() ? (x ? o->rectTransform().sizeDelta.x : o->rectTransform().sizeDelta.y) : 0;
    };
    return {w(mask->leftMask, true), w(mask->rightMask, true), w(mask->topMask, false), w(mask->bottomMask, false)};
  }
  engine::World world;
  UIMask* mask = nullptr;
};

TEST_F(Letterbox, BarsCoverWhatLiesBeyondTheDesignAreaAndFollowResizes) {
  struct Case {
    Vec2 canvas;
    std::array<float, 4> bars;
  };
  // Each bar takes half of the excess over 768 x 1248: (800 - 768) / 2 = 16 and (1300 - 1248) / 2
  // = 26. The last case returns to the design size to see the bars hidden again.
  for (const Case& c :
       {Case{{768, 1248}, {0, 0, 0, 0}}, Case{{800, 1248}, {16, 16, 0, 0}}, Case{{768, 1300}, {0, 0, 26, 26}},
        Case{{1000, 1248}, {116, 116, 0, 0}}, Case{{768, 1248}, {0, 0, 0, 0}}}) {
    engine::Canvas::SetSize(c.canvas);
    world.Step(kFrame);
    EXPECT_EQ(Bars(), c.bars) << c.canvas.x << " x " << c.canvas.y;
  }
}

}  // namespace
