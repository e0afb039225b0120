/*
 * Fills the draw list by a recursive walk from each root, passing the parent's space and the alpha
 * so far down by value, so siblings don't affect each other. Layout runs before the walk because
 * the walk reads the rects that layout sets.
 */
#include "engine/ui/draw_list_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_space.h"

namespace engine {

namespace {

void Walk(GameObject* object, const RectSpace& parent, float alpha, DrawList& out) {
  if (!object->activeSelf()) return;
  RectSpace space = ChildSpace(object->rectTransform(), parent);
  const auto& components = object->components();
  // Groups are folded in before any graphic draws, so a group counts even when listed after the
  // graphic. An alpha of 0.5 under 0.5 gives 0.25, or 0.5 if the group ignores its parents.
  for (Component* c : components)
    if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->enabled())
      alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  if (alpha <= 0) return;  // nothing below can show
  for (Component* c : components) {
    if (auto* g = dynamic_cast<Graphic*>(c); g && g->enabled()) {
      DrawContext context{out, space.toCanvas, space.rect, alpha};
      g->Populate(context);
    }
  }
  for (GameObject* child : object->children()) Walk(child, space, alpha, out);
}

}  // namespace

void BuildDrawList(World& world, DrawList& out) {
  out.Clear();
  out.canvasSize = Canvas::size();
  world.Get<LayoutSystem>().ApplyIfStale();
  for (GameObject* root : world.roots()) Walk(root, CanvasSpace(), 1, out);
}

}  // namespace engine
