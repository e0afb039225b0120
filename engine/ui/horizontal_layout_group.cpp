/*
 * Lays the children out in a row in two passes. The first settles each child's size and sums the
 * row's width; the second places them from left to right. No child can be placed before the sum is
 * complete, as the starting x depends on it.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace engine {

void HorizontalLayoutGroup::DescribeFields(FieldList& f) {
  LayoutGroup::DescribeFields(f);
  f.Add("spacing", spacing);
  f.Add("childControlWidth", childControlWidth);
  f.Add("childControlHeight", childControlHeight);
  f.Add("childForceExpandWidth", childForceExpandWidth);
  f.Add("childForceExpandHeight", childForceExpandHeight);
}

void HorizontalLayoutGroup::ApplyLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Rect rect = rectTransform().rect();
  float innerW = rect.width - padding.left - padding.right;
  float innerH = rect.height - padding.top - padding.bottom;
  bool shareWidth = childControlWidth && childForceExpandWidth;
  bool fillHeight = childControlHeight && childForceExpandHeight;
  std::vector<Vec2> sizes;
  float total = spacing * static_cast<float>(n - 1);
  for (RectTransform* child : children) {
    Vec2 s = child->rect().size();
    // An equal share of what the gaps leave: 3 children in 320 units with spacing 10 get (320 -
    // 20) / 3 = 100 each.
    if (shareWidth) s.x = (innerW - spacing * static_cast<float>(n - 1)) / static_cast<float>(n);
    if (fillHeight) s.y = innerH;
    sizes.push_back(s);
    total += s.x;
  }
  // With shared widths the total equals innerW, so the alignment then has no horizontal effect.
  float x = padding.left + (innerW - total) * AnchorFractionX(childAlignment);
  for (int i = 0; i < n; ++i) {
    Vec2 s = sizes[i];
    float y = padding.top + (innerH - s.y) * AnchorFractionY(childAlignment);
    PlaceChild(*children[i], x, y, {shareWidth ? s.x : -1, fillHeight ? s.y : -1});
    x += s.x + spacing;
  }
}

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace engine
