/*
 * Keeps the list of enabled layout groups and has each one place its children. A group joins its
 * world's LayoutSystem when enabled and leaves it when disabled. Tick sorts the groups by depth
 * and calls ApplyLayout on them, for which LayoutChildren and PlaceChild are the helpers. Tick
 * also records the frame number, so ApplyIfStale does nothing when the groups were already applied
 * in that frame.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

void LayoutGroup::DescribeFields(FieldList& f) {
  f.Add("padding", padding);
  f.Add("childAlignment", childAlignment);
}

void LayoutGroup::OnEnable() { gameObject()->world()->Get<LayoutSystem>().Add(this); }

void LayoutGroup::OnDisable() { gameObject()->world()->Get<LayoutSystem>().Remove(this); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (GameObject* child : gameObject()->children())
    if (child->activeSelf()) out.push_back(&child->rectTransform());
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vec2 size) const {
  Vec2 s = size;
  if (s.x < 0 || s.y < 0) {
    Vec2 current = child.rect().size();
    if (s.x < 0) s.x = current.x;
    if (s.y < 0) s.y = current.y;
  }
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = s;
  // With x 10, y 20, size 100 by 40 and pivot (0.5, 0.5) this gives (60, -40): y is negated
  // because it grows upwards from the top-left anchor.
  child.anchoredPosition = PlacedPosition(child, x, y, s);
}

void LayoutSystem::Add(LayoutGroup* group) {
  if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
}

void LayoutSystem::Remove(LayoutGroup* group) { std::erase(groups_, group); }

void LayoutSystem::Tick() {
  ApplyAll();
  appliedFrame_ = Time::frameCount();
}

void LayoutSystem::ApplyIfStale() {
  if (appliedFrame_ != Time::frameCount()) Tick();
}

void LayoutSystem::ApplyAll() {
  if (groups_.empty()) return;
  // Parents first, so a group sized by its parent's layout lays out in its new size.
  std::vector<std::pair<int, LayoutGroup*>> order;
  order.reserve(groups_.size());
  for (LayoutGroup* g : groups_) {
    int depth = 0;
    for (GameObject* o = g->gameObject()->parent(); o; o = o->parent()) ++depth;
    order.emplace_back(depth, g);
  }
  // Stable, so groups of equal depth keep the order in which they were added.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // An ApplyLayout may disable a later group, which takes it out of groups_, so membership is
  // checked again before each call.
  for (auto& [depth, g] : order)
    if (std::find(groups_.begin(), groups_.end(), g) != groups_.end()) g->ApplyLayout();
}

}  // namespace engine
