/*
 * Sizes the four bars from the space the canvas has beyond the design size, once at Start and
 * again when Update finds the canvas changed.
 */
#include "game/ambient/ui_mask.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

ENGINE_REGISTER_COMPONENT(UIMask);

namespace {

void Bar(engine::GameObject* bar, engine::Vec2 size, bool shown) {
  if (!bar) return;
  bar->SetActive(shown);
  if (shown) bar->rectTransform().sizeDelta = size;
}

}  // namespace

void UIMask::DescribeFields(engine::FieldList& fields) {
  fields.Add("leftMask", leftMask);
  fields.Add("rightMask", rightMask);
  fields.Add("topMask", topMask);
  fields.Add("bottomMask", bottomMask);
}

void UIMask::Start() { Fit(); }

void UIMask::Update() {
  if (!(engine::Canvas::size() == fittedFor_)) Fit();
}

void UIMask::Fit() {
  fittedFor_ = engine::Canvas::size();
  // Half the surplus goes to each side: a canvas 968 wide against a design of 768 gives two bars
  // of 100. Zero or a negative surplus hides the pair.
  float a = (fittedFor_.x - engine::kCanvasSize.x) / 2;
  float b = (fittedFor_.y - engine::kCanvasSize.y) / 2;
  Bar(leftMask, {a, 0}, a > 0);
  Bar(rightMask, {a, 0}, a > 0);
  Bar(topMask, {0, b}, b > 0);
  Bar(bottomMask, {0, b}, b > 0);
}
