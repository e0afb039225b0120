/*
 * Finds the top-most raycast target by a depth-first walk over a flat array of nodes that mirrors
 * the shown objects. TopHit rebuilds the root nodes when the world's shape or root list differs,
 * and Walk has Expand add deeper ones the first time it reaches them. Nodes hold index ranges into
 * shared component arrays, whose raw pointers are kept between walks, so the staleness check has
 * to come before any walk.
 */
#include "engine/ui/raycast_tree.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_hit_test.h"

namespace engine {

namespace {
// Few children are tested faster one by one than the grid's check of its cells.
constexpr int kFewChildren = 8;
}  // namespace

GameObject* RaycastTree::TopHit(World& world, Vec2 p) {
  std::vector<GameObject*> roots = world.roots();
  if (world.shapeGeneration() != shape_ || roots != roots_) Reset(world, std::move(roots));
  for (auto root = rootNodes_.rbegin(); root != rootNodes_.rend(); ++root)
    if (GameObject* hit = Walk(*root, CanvasSpace(), false, p)) return hit;
  return nullptr;
}

// Everything is emptied before the first Add, because Add records the current array sizes as the
// new node's start indices.
void RaycastTree::Reset(World& world, std::vector<GameObject*> roots) {
  shape_ = world.shapeGeneration();
  roots_ = std::move(roots);
  nodes_.clear();
  groups_.clear();
  graphics_.clear();
  grids_.clear();
  rootNodes_.clear();
  for (GameObject* root : roots_)
    if (root->activeSelf()) rootNodes_.push_back(Add(root));
}

// Appends the object's own components only and never its children, so each range stays contiguous.
// With 5 graphics stored, an object with 2 gets firstGraphic 5 and graphics 2.
uint32_t RaycastTree::Add(GameObject* object) {
  Node node;
  node.object = object;
  node.firstGroup = static_cast<uint32_t>(groups_.size());
  node.firstGraphic = static_cast<uint32_t>(graphics_.size());
  node.firstGrid = static_cast<uint32_t>(grids_.size());
  const bool gridMayHelp = object->childCount() > kFewChildren;
  for (Component* c : object->components()) {
    if (auto* group = dynamic_cast<CanvasGroup*>(c))
      groups_.push_back(group);
    else if (auto* g = dynamic_cast<Graphic*>(c))
      graphics_.push_back(g);
    else if (auto* grid = gridMayHelp ? dynamic_cast<GridHitTest*>(c) : nullptr)
      grids_.push_back(grid);
  }
  node.groups = static_cast<uint16_t>(groups_.size() - node.firstGroup);
  node.graphics = static_cast<uint16_t>(graphics_.size() - node.firstGraphic);
  node.grids = static_cast<uint16_t>(grids_.size() - node.firstGrid);
  nodes_.push_back(node);
  return static_cast<uint32_t>(nodes_.size() - 1);
}

// Adds the whole row of shown children before any grandchild, so child k is always node firstChild
// + k.
void RaycastTree::Expand(uint32_t at) {
  const auto first = static_cast<uint32_t>(nodes_.size());
  for (GameObject* child : nodes_[at].object->children())
    if (child->activeSelf()) Add(child);
  // The reference is taken only after the loop, as Add can reallocate nodes_ and leave an earlier
  // one dangling.
  Node& node = nodes_[at];
  node.expanded = true;
  node.firstChild = first;
  node.children = static_cast<uint32_t>(nodes_.size()) - first;
}

// The raycast blocking the node's children inherit.
bool RaycastTree::Blocks(const Node& node, bool blocked) const {
  // Under a blocked parent, a group that blocks raycasts or not leaves the result blocked, unless
  // it ignores parent groups; then its own flag alone decides.
  for (uint32_t i = node.firstGroup; i < node.firstGroup + node.groups; ++i)
    if (const CanvasGroup* group = groups_[i]; group->enabled())
      blocked = group->ignoreParentGroups ? !group->blocksRaycasts : blocked || !group->blocksRaycasts;
  return blocked;
}

bool RaycastTree::Testable(const Node& node) const {
  for (uint32_t i = node.firstGraphic; i < node.firstGraphic + node.graphics; ++i)
    if (graphics_[i]->enabled() && graphics_[i]->raycastTarget) return true;
  return false;
}

bool RaycastTree::Hits(const Node& node, const RectSpace& space, Vec2 p) const {
  // A flat space has no inverse to bring the point back through.
  if (Degenerate(space.toCanvas)) return false;
  Vec2 local = space.toCanvas.Inverse().Apply(p);
  for (uint32_t i = node.firstGraphic; i < node.firstGraphic + node.graphics; ++i)
    if (const Graphic* g = graphics_[i]; g->enabled() && g->raycastTarget && g->HitTest(local, space.rect)) return true;
  return false;
}

// Later children first, each one's children before itself, so the walk ends at the first hit. Of
// a grid's children only the cells at p are visited.
GameObject* RaycastTree::Walk(uint32_t at, const RectSpace& parent, bool blocked, Vec2 p) {
  if (!nodes_[at].expanded) Expand(at);
  const Node node = nodes_[at];  // the nodes move as walks below add more
  blocked = Blocks(node, blocked);
  const bool testable = !blocked && Testable(node);
  // A blocked object with children is still walked, because a group further down may ignore its
  // parents and be hit.
  if (!testable && node.children == 0) return nullptr;  // no need to know where it is
  RectSpace space = ChildSpace(node.object->rectTransform(), parent);
  const GridHitTest* grid = nullptr;
  for (uint32_t i = node.firstGrid; i < node.firstGrid + node.grids && !grid; ++i)
    if (grids_[i]->enabled()) grid = grids_[i];
  std::vector<int> cells;
  // Cell indices serve as offsets among the shown children. An index past them, such as 12 with 12
  // children, means the grid and nodes disagree, so all children are tried; looking at the last
  // index alone relies on ascending order.
  if (grid && grid->CellIndicesAt(p, space, cells) && (cells.empty() || cells.back() < static_cast<int>(node.children))) {
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
      if (GameObject* hit = Walk(node.firstChild + static_cast<uint32_t>(*cell), space, blocked, p)) return hit;
  } else {
    for (uint32_t k = node.children; k-- > 0;)
      if (GameObject* hit = Walk(node.firstChild + k, space, blocked, p)) return hit;
  }
  // The object itself comes last because its children are drawn over it.
  return testable && Hits(node, space, p) ? node.object : nullptr;
}

}  // namespace engine
