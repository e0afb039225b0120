/*
 * Keeps the laid-out size from Start, compares the space around the rect in Update, and recomputes
 * the clamp from that stored size when it differs.
 */
#include "game/shell/ui_resolution.h"

#include <algorithm>

#include "engine/core/rect_transform.h"

ENGINE_REGISTER_COMPONENT(UIResolution);

void UIResolution::Start() {
  sceneSizeDelta_ = rectTransform().sizeDelta;
  Limit();
}

engine::Vec2 UIResolution::AvailableSize() const {
  const engine::RectTransform* parent = rectTransform().parent();
  return parent ? parent->size() : engine::Canvas::size();
}

void UIResolution::Update() {
  if (!(AvailableSize() == limitedFor_)) Limit();
}

void UIResolution::Limit() {
  engine::RectTransform& rt = rectTransform();
  // Clamping the already limited size instead would keep the rect small after the window grows
  // again.
  rt.sizeDelta = sceneSizeDelta_;
  engine::Vec2 size = rt.size();
  rt.SetSize({std::min(size.x, kMaxWidth), std::min(size.y, kMaxHeight)});
  limitedFor_ = AvailableSize();
}
