// A window of another shape shows a canvas of another size: roots stretch over it, the design
// area stays centred in it, and design points (scripts) stay on the same spot of the design.
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

struct CanvasOfSize {
  explicit CanvasOfSize(Vec2 size) { Canvas::SetSize(size); }
  ~CanvasOfSize() { Canvas::SetSize(Canvas::kDesignSize); }
};

TEST(Canvas, DesignPointsTapTheSameButtonWhateverTheCanvas) {
  for (Vec2 canvas : {Canvas::kDesignSize, Vec2{1536, 1248}, Vec2{768, 1706.5f}}) {
    CanvasOfSize scope(canvas);
    std::string what = std::to_string(canvas.x) + " x " + std::to_string(canvas.y);
    World world;
    GameObject* screen = GameObject::Create("Screen");
    RectTransform& st = screen->rectTransform();
    st.anchorMin = {0, 0};
    st.anchorMax = {1, 1};
    st.sizeDelta = {0, 0};
    screen->AddComponent<Image>()->raycastTarget = false;
    GameObject* design = GameObject::Create("Design", screen);  // centred, the design's size
    design->rectTransform().sizeDelta = Canvas::kDesignSize;
    // Design points x 100..180, y 200..250 from the design's top-left corner.
    GameObject* btn = uitest::Box("Btn", design, 100, 1248 - 250, 80, 50);
    btn->AddComponent<Image>();
    int clicks = 0;
    btn->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    world.Step(0);

    EXPECT_EQ(Canvas::DesignArea().center(), canvas / 2) << what;
    DrawList list;
    BuildDrawList(world, list);
    EXPECT_EQ(list.canvasSize, canvas) << what;
    ASSERT_EQ(list.items.size(), 2u) << what;
    EXPECT_EQ(list.items[0].corners[2], canvas) << what << ": the screen covers the canvas";

    PointerInput& input = world.Get<PointerInput>();
    for (Vec2 point : {Vec2{140, 225}, Vec2{140, 270}, Vec2{90, 225}}) {
      Vec2 p = Canvas::DesignPointToCanvas(point);
      input.PointerDown(p);
      input.PointerUp(p);
      world.Step(1 / 30.0f);
    }
    EXPECT_EQ(clicks, 1) << what << ": only the point on the button";
  }
}

}  // namespace
