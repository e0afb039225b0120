#include "game/shell/ui_resolution.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(UIResolution);

void UIResolution::Start() {
  engine::RectTransform& rt = rectTransform();
  engine::Vec2 size = rt.size();
  rt.SetSize({std::min(size.x, kMaxWidth), std::min(size.y, kMaxHeight)});
}
