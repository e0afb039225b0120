#pragma once
// Layout groups place their active children. Every enabled group of the world is applied once
// per frame after the components' Update and the tweens (LayoutSystem), parents before
// children; ApplyLayout() does it at once for code that needs the positions immediately.
// A placed child gets anchors and pivot-relative position from its parent's top-left corner.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/ui/ui_values.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Positions the active children now.
  virtual void ApplyLayout() = 0;

  // The active children in order: the ones the layout places.
  std::vector<RectTransform*> LayoutChildren() const;

  void DescribeFields(FieldList& fields) override;  // padding, childAlignment
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Places child with its top-left corner at (x, y) below and right of the parent's
  // top-left corner; sizes it when size is given (width or height < 0 keep the current one).
  void PlaceChild(RectTransform& child, float x, float y, Vec2 size) const;
  // The anchoredPosition that PlaceChild gives child of that size.
  static Vec2 PlacedPosition(const RectTransform& child, float x, float y, Vec2 size) {
    return {x + size.x * child.pivot.x, -(y + size.y * (1 - child.pivot.y))};
  }
};

// Applies every enabled layout group once per frame.
class LayoutSystem : public System {
 public:
  int order() const override { return 1000; }
  void Tick() override;
  void ApplyAll();
  void ApplyIfStale();  // ApplyAll unless it already ran this frame
  void Add(LayoutGroup* group);
  void Remove(LayoutGroup* group);

 private:
  std::vector<LayoutGroup*> groups_;
  long appliedFrame_ = -1;
};

}  // namespace engine
