/*
 * Checks how anchors, pivot, anchored position, size, scale and rotation combine into a rectangle
 * on the canvas. Each test declares a World before it creates objects, sets the fields of a
 * RectTransform directly and then reads back corners, size or position, with no frame step in
 * between. Coordinates grow right and up from the canvas's bottom-left; corner 0 is the
 * bottom-left one and corner 2 the top-right. The canvas size is global state, so a test that
 * changes it must restore it.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// With anchors on the parent's opposite corners, sizeDelta is what gets added to the parent's
// size, so zero makes the rect match the parent exactly.
RectTransform& Stretch(GameObject* o) {
  RectTransform& t = o->rectTransform();
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.sizeDelta = {0, 0};
  return t;
}

// The canvas a runtime sets for a window of another shape, for one scope.
struct CanvasOfSize {
  explicit CanvasOfSize(Vec2 size) { Canvas::SetSize(size); }
  // Goes back to kCanvasSize, not to the size found on entry, so these scopes are not meant to
  // nest. Without it later tests, which count on 768 x 1248, would fail.
  ~CanvasOfSize() { Canvas::SetSize(kCanvasSize); }
};

TEST(RectTransformTest, RootsFollowTheCanvasTheWindowShows) {
  World world;
  RectTransform& stretched = Stretch(GameObject::Create("Screen"));
  RectTransform& design = GameObject::Create("Design")->rectTransform();  // centred anchors and pivot
  design.sizeDelta = kCanvasSize;
  for (Vec2 canvas : {kCanvasSize, Vec2{1536, 1248}, Vec2{768, 1706.5f}}) {
    CanvasOfSize scope(canvas);
    std::string what = std::to_string(canvas.x) + " x " + std::to_string(canvas.y);
    Vec2 c[4];
    stretched.GetCanvasCorners(c);
    ExpectNear(c[0], {0, 0}, what + ": stretched, bottom-left");
    ExpectNear(c[2], canvas, what + ": stretched, top-right");
    design.GetCanvasCorners(c);
    // The design area keeps its size and stays centred: a canvas of 1536 x 1248 leaves margins of
    // (384, 0), one of 768 x 1706.5 leaves (0, 229.25).
    Vec2 margin = (canvas - kCanvasSize) / 2;
    ExpectNear(c[0], margin, what + ": design area, bottom-left");
    ExpectNear(c[2], margin + kCanvasSize, what + ": design area, top-right");
  }
}

TEST(RectTransformTest, RootStretchedOverTheCanvas) {
  World world;
  RectTransform& t = Stretch(GameObject::Create("Root"));
  // rect() is measured from the pivot, so a centred pivot puts the lower-left corner at minus half
  // the size.
  EXPECT_EQ(t.rect(), (Rect{-384, -624, 768, 1248}));
  ExpectNear(t.position(), {384, 624}, "pivot at the canvas centre");
  Vec2 c[4];
  t.GetCanvasCorners(c);
  ExpectNear(c[0], {0, 0}, "bottom-left");
  ExpectNear(c[2], {768, 1248}, "top-right");
}

// A child of a 200 x 100 parent whose lower-left corner sits at canvas (100, 200).
TEST(RectTransformTest, AnchorAndPivotCases) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect canvasRect;  // expected corners on the canvas
  };
  // Size is the anchor span plus sizeDelta, and the pivot is placed from the matching point of
  // that span. For "anchors split" the span is half of 200 x 100, so the size is 100 + 10 by 50;
  // the pivot lies at x = 100 + 100 = 200, and the left edge at 200 - 55 = 145.
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {20, 10}, {190, 245, 20, 10}},
      {"centred, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {5, -5}, {20, 10}, {195, 240, 20, 10}},
      {"bottom-left anchor, corner pivot", {0, 0}, {0, 0}, {0, 0}, {3, 4}, {20, 10}, {103, 204, 20, 10}},
      {"top-right anchor, top-right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}, {280, 290, 20, 10}},
      {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 200, 200, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {110, 205, 180, 90}},
      {"stretched, pivot low", {0, 0}, {1, 1}, {0, 0}, {5, 0}, {-20, -10}, {105, 200, 180, 90}},
      {"horizontal band at top", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 30}, {100, 260, 200, 30}},
      {"anchors split", {.25f, 0}, {.75f, .5f}, {.5f, .5f}, {0, 0}, {10, 0}, {145, 200, 110, 50}},
  };
  World world;
  GameObject* parent = GameObject::Create("Parent");
  RectTransform& pt = parent->rectTransform();
  pt.anchorMin = pt.anchorMax = {0, 0};
  pt.pivot = {0, 0};
  pt.anchoredPosition = {100, 200};
  pt.sizeDelta = {200, 100};
  GameObject* child = GameObject::Create("Child", parent);
  // One child serves every case, and SetPosition below moves it, so each pass must set all five
  // fields again.
  for (const Case& k : cases) {
    RectTransform& t = child->rectTransform();
    t.anchorMin = k.anchorMin;
    t.anchorMax = k.anchorMax;
    t.pivot = k.pivot;
    t.anchoredPosition = k.anchoredPosition;
    t.sizeDelta = k.sizeDelta;
    Vec2 c[4];
    t.GetCanvasCorners(c);
    ExpectNear(c[0], {k.canvasRect.x, k.canvasRect.y}, k.what);
    ExpectNear(c[2], {k.canvasRect.xMax(), k.canvasRect.yMax()}, k.what);
    ExpectNear(t.size(), k.canvasRect.size(), k.what);
    Vec2 pivotOnCanvas{k.canvasRect.x + k.pivot.x * k.canvasRect.width,
                       k.canvasRect.y + k.pivot.y * k.canvasRect.height};
    ExpectNear(t.position(), pivotOnCanvas, k.what);

    // The parent is neither turned nor scaled, so a move on the canvas must be the same move in
    // local space.
    Vec2 local = t.localPosition();
    t.SetPosition(t.position() + Vec2{7, 3});
    ExpectNear(t.localPosition(), local + Vec2{7, 3}, k.what);
  }
}

TEST(RectTransformTest, SizeSettersKeepTheAnchors) {
  World world;
  GameObject* parent = GameObject::Create("Parent");
  parent->rectTransform().sizeDelta = {200, 100};
  RectTransform& t = Stretch(GameObject::Create("Child", parent));
  t.anchorMax = {0.5f, 1};
  t.SetSize({60, 40});
  EXPECT_EQ(t.size(), (Vec2{60, 40}));
  // The anchors now span 100 x 100 of the parent, so a size of 60 x 40 needs a delta of (-40,
  // -60).
  EXPECT_EQ(t.sizeDelta, (Vec2{-40, -60}));
  EXPECT_EQ(t.anchorMax, (Vec2{0.5f, 1}));
}

TEST(RectTransformTest, ScaleRotationAndTilt) {
  World world;
  GameObject* root = GameObject::Create("Root");
  RectTransform& rt = root->rectTransform();
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.anchoredPosition = {300, 400};
  rt.localScale = {2, 2, 1};
  rt.localEulerAngles = {0, 0, 90};
  GameObject* child = GameObject::Create("Child", root);
  RectTransform& ct = child->rectTransform();
  ct.anchoredPosition = {10, 0};
  ct.sizeDelta = {20, 10};

  // The child's pivot: 10 units right in the root's space, doubled, then turned a quarter up.
  ExpectNear(ct.position(), {300, 420}, "pivot");
  Vec2 c[4];
  ct.GetCanvasCorners(c);
  ExpectNear(c[0], {310, 400}, "bottom-left turned");  // (0, -5) in the root, doubled, turned to (10, 0)

  ct.localEulerAngles = {0, 60, 0};  // a tilt about y halves the width
  ct.GetCanvasCorners(c);
  // Adding the pivot's offset (10, 0) gives (5, -5), doubled to (10, -10) and turned to (10, 10)
  // from the root's (300, 400).
  ExpectNear(c[0], {310, 410}, "tilted bottom-left");  // (-10, -5) squashed to (-5, -5)

  // Uneven scale and turns about three axes together test the full inverse, also for points
  // outside the rect. A tilt that showed the rect edge-on would have no inverse.
  ct.localEulerAngles = {20, -35, 15};
  ct.localScale = {1.5f, 0.5f, 1};
  for (Vec2 p : {Vec2{0, 0}, Vec2{123, 456}, Vec2{-40, 700}}) {
    Vec2 back = ct.LocalToCanvas().Apply(ct.CanvasToLocal(p));
    ExpectNear(back, p, "round trip");
  }
  ExpectNear(ct.CanvasToLocal(ct.position()), {0, 0}, "pivot maps to the local origin");
}

}  // namespace
