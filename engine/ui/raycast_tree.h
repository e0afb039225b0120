#pragma once
// The pointer's hit test over the shown objects, walked from the top of the drawing order (later
// siblings first, each one's children before itself) to the first raycast target under the point.
// A walk keeps what it learnt of every object it reached: which of its components are graphics,
// opacity groups or grid hit tests, and which of its children are shown. Later walks read that
// instead of asking every component its type again (most of a walk's time, and memory it would
// have to fetch), until the world's shape or its roots change. What may change without that
// (enabled flags, raycastTarget, blocksRaycasts, rects) is read afresh on every walk, so a walk
// finds what a walk of the whole tree finds.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect_space.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class GridHitTest;
class World;

class RaycastTree {
 public:
  // The top-most raycast target of world under canvasPoint, or nullptr.
  GameObject* TopHit(World& world, Vec2 canvasPoint);

 private:
  struct Node {
    GameObject* object = nullptr;
    uint32_t firstGroup = 0, firstGraphic = 0, firstGrid = 0;  // into groups_, graphics_, grids_
    uint16_t groups = 0, graphics = 0, grids = 0;
    bool expanded = false;  // its shown children are known: nodes firstChild.. in order
    uint32_t firstChild = 0, children = 0;
  };

  void Reset(World& world, std::vector<GameObject*> roots);
  uint32_t Add(GameObject* object);
  void Expand(uint32_t at);
  bool Blocks(const Node& node, bool blocked) const;
  bool Testable(const Node& node) const;                         // an enabled raycast target
  bool Hits(const Node& node, const RectSpace& space, Vec2 p) const;  // one of them at p
  GameObject* Walk(uint32_t at, const RectSpace& parent, bool blocked, Vec2 p);

  uint64_t shape_ = 0;
  std::vector<GameObject*> roots_;   // as the world listed them
  std::vector<uint32_t> rootNodes_;  // the shown ones
  std::vector<Node> nodes_;
  std::vector<CanvasGroup*> groups_;
  std::vector<Graphic*> graphics_;
  std::vector<const GridHitTest*> grids_;
};

}  // namespace engine
