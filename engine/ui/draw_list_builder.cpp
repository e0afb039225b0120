#include "engine/ui/draw_list_builder.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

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

// Vertices, runs and text a rewritten item could not take in place go to the end of the list;
// once they outgrow what the last whole build made, the list is made whole again.
size_t Bytes(const DrawList& list) {
  return list.vertices.size() * sizeof(DrawVertex) + list.runs.size() * sizeof(TextRun) + list.text.size();
}

}  // namespace

void BuildDrawList(World& world, DrawList& out) {
  out.Clear();
  out.canvasSize = Canvas::size();
  world.Get<LayoutSystem>().ApplyIfStale();
  for (GameObject* root : world.roots()) Walk(root, CanvasSpace(), 1, out);
}

DrawListBuilder::Placement DrawListBuilder::PlacementOf(const GameObject& object) {
  const RectTransform& t = object.rectTransform();
  return {{t.anchorMin.x, t.anchorMin.y, t.anchorMax.x, t.anchorMax.y, t.pivot.x, t.pivot.y, t.anchoredPosition.x,
           t.anchoredPosition.y, t.sizeDelta.x, t.sizeDelta.y, t.localScale.x, t.localScale.y, t.localScale.z,
           t.localEulerAngles.x, t.localEulerAngles.y, t.localEulerAngles.z}};
}

void DrawListBuilder::Update(World& world, DrawList& list) {
  rewritten_.clear();
  world.Get<LayoutSystem>().ApplyIfStale();
  std::vector<GameObject*> roots = world.roots();
  bool kept = list_ == &list && world_ == &world && canvas_ == Canvas::size() && list.items.size() == builtItems_ &&
              roots.size() == roots_.size() && Bytes(list) + states_.size() <= 2 * builtBytes_ + 4096;
  sameShape_ = kept && shape_ == world.shapeGeneration();
  fetchAt_ = 0;
  if (kept) FetchAhead(kFetchAhead);
  if (sameShape_) {
    for (size_t i = 0; kept && i < rootPlaces_.size(); ++i) kept = RefreshPlace(rootPlaces_[i], CanvasSpace(), false, 1, list);
  } else {
    for (size_t i = 0; kept && i < roots.size(); ++i) kept = Refresh(roots_[i], roots[i], CanvasSpace(), false, 1, list);
  }
  whole_ = !kept;
  shape_ = world.shapeGeneration();
  if (kept) return;
  rewritten_.clear();
  list.Clear();
  list.canvasSize = canvas_ = Canvas::size();
  nodes_.clear();
  places_.clear();
  slots_.clear();
  groups_.clear();
  states_.clear();
  roots_.clear();
  rootPlaces_.clear();
  fetch_.clear();
  for (GameObject* root : roots) {
    roots_.push_back(static_cast<uint32_t>(nodes_.size()));
    if (root->activeSelf()) rootPlaces_.push_back(static_cast<uint32_t>(places_.size()));
    Build(root, CanvasSpace(), 1, list);
  }
  list_ = &list;
  world_ = &world;
  builtItems_ = list.items.size();
  builtBytes_ = Bytes(list) + states_.size();
}

float DrawListBuilder::GroupAlpha(const Place& place, float alpha) const {
  for (uint32_t i = place.firstGroup; i < place.firstGroup + place.groups; ++i)
    if (const CanvasGroup* group = groups_[i]; group->enabled())
      alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  return alpha;
}

void DrawListBuilder::Build(GameObject* object, const RectSpace& parent, float alpha, DrawList& list) {
  const auto at = static_cast<uint32_t>(nodes_.size());
  const auto placeAt = static_cast<uint32_t>(places_.size());
  {
    Node& node = nodes_.emplace_back();
    node.object = object;
    node.serial = object->serial();
    node.active = object->activeSelf();
    node.end = at + 1;
    if (!node.active) return;
    node.place = placeAt;
    Place& place = places_.emplace_back();
    place.object = object;
    place.end = placeAt + 1;
    place.placement = PlacementOf(*object);
    place.space = ChildSpace(object->rectTransform(), parent);
    fetch_.push_back(reinterpret_cast<const char*>(&object->rectTransform()));
    const auto& components = object->components();
    node.components = static_cast<uint32_t>(components.size());
    place.firstSlot = static_cast<uint32_t>(slots_.size());
    place.firstGroup = static_cast<uint32_t>(groups_.size());
    for (Component* c : components) {
      Kind kind = KindOf(*c);
      if (kind.group) groups_.push_back(static_cast<CanvasGroup*>(c));
      if (kind.graphic) {
        auto* g = static_cast<Graphic*>(c);
        slots_.push_back(Slot{.graphic = g});
        fetch_.push_back(reinterpret_cast<const char*>(g));
      }
    }
    place.slots = static_cast<uint32_t>(slots_.size()) - place.firstSlot;
    place.groups = static_cast<uint32_t>(groups_.size()) - place.firstGroup;
    place.alpha = alpha = GroupAlpha(place, alpha);
    place.shows = alpha > 0;
    if (!place.shows) return;  // nothing below can show
    for (uint32_t i = place.firstSlot; i < place.firstSlot + place.slots; ++i) {
      Slot& slot = slots_[i];
      SameState(slot);
      slot.item = static_cast<uint32_t>(list.items.size());
      Populate(slot, place, list);
      slot.items = static_cast<uint32_t>(list.items.size()) - slot.item;
    }
    node.children = static_cast<uint32_t>(object->children().size());
  }
  const RectSpace space = places_[placeAt].space;  // the places move as they grow
  for (GameObject* child : object->children()) Build(child, space, alpha, list);
  nodes_[at].end = static_cast<uint32_t>(nodes_.size());
  places_[placeAt].end = static_cast<uint32_t>(places_.size());
}

// Takes the graphic's state down; true when it is the one its items were made from.
bool DrawListBuilder::SameState(Slot& slot) {
  Graphic* g = slot.graphic;
  state_.Clear();
  bool known = g->enabled() && g->WriteDrawState(state_);
  std::string_view state = state_.bytes();
  if (known && slot.known && state.size() == slot.stateSize &&
      std::memcmp(states_.data() + slot.state, state.data(), state.size()) == 0)
    return true;
  slot.known = known;
  if (state.size() != slot.stateSize) slot.state = static_cast<uint32_t>(states_.size()), states_.append(state);
  else states_.replace(slot.state, state.size(), state);
  slot.stateSize = static_cast<uint32_t>(state.size());
  return false;
}

void DrawListBuilder::Populate(const Slot& slot, const Place& place, DrawList& list) const {
  if (!slot.graphic->enabled()) return;
  DrawContext context{list, place.space.toCanvas, place.space.rect, place.alpha};
  slot.graphic->Populate(context);
}

// dynamic_cast searches a type's ancestry on every call; one answer serves every component of the
// type, and a build asks for thousands.
DrawListBuilder::Kind DrawListBuilder::KindOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  for (const auto& [known, kind] : kinds_)
    if (known == type) return kind;
  Kind kind{dynamic_cast<const Graphic*>(&component) != nullptr, dynamic_cast<const CanvasGroup*>(&component) != nullptr};
  kinds_.emplace_back(type, kind);
  return kind;
}

// What the walk reads of the objects lies all over memory, and waiting on each in turn costs more
// than the walk's own work: it is asked for a stretch ahead of the walk, which reads it in the
// order Build listed it. (A prefetch of an object freed since is harmless: it never faults.)
void DrawListBuilder::FetchAhead(size_t count) {
  size_t end = std::min(fetchAt_ + count, fetch_.size());
  for (; fetchAt_ < end; ++fetchAt_) {
    const char* at = fetch_[fetchAt_];
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
    __builtin_prefetch(at + 128);
  }
}

// Brings an active object's items up to date; moved and alpha become what its children get.
DrawListBuilder::Step DrawListBuilder::Redraw(Place& place, const RectSpace& parent, bool& moved, float& alpha,
                                              DrawList& list) {
  FetchAhead(1 + place.slots);
  if (Placement placement = PlacementOf(*place.object); moved || !(placement == place.placement)) {
    place.placement = placement;
    RectSpace space = ChildSpace(place.object->rectTransform(), parent);
    moved = space != place.space;
    place.space = space;
  }
  alpha = GroupAlpha(place, alpha);
  if ((alpha > 0) != place.shows) return Step::Changed;
  if (!place.shows) return Step::Stop;
  // Its graphics' items were made from its space and alpha as they stood: they are made again
  // when either changed, or a graphic's state.
  bool redraw = moved || alpha != place.alpha;
  place.alpha = alpha;
  for (uint32_t i = place.firstSlot; i < place.firstSlot + place.slots; ++i) {
    Slot& slot = slots_[i];
    if (SameState(slot) && !redraw) continue;
    scratch_.Clear();
    Populate(slot, place, scratch_);
    if (scratch_.items.size() != slot.items) return Step::Changed;
    for (uint32_t k = 0; k < slot.items; ++k) Rewrite(list, slot.item + k, scratch_.items[k]);
  }
  return Step::Down;
}

// The same shape: no object was freed, so each place's object is still the one it names, hidden
// objects stay hidden, and the children are the ones last seen.
bool DrawListBuilder::RefreshPlace(uint32_t at, const RectSpace& parent, bool moved, float alpha, DrawList& list) {
  Place& place = places_[at];
  Step step = Redraw(place, parent, moved, alpha, list);
  if (step != Step::Down) return step == Step::Stop;
  for (uint32_t child = at + 1; child < place.end; child = places_[child].end)
    if (!RefreshPlace(child, place.space, moved, alpha, list)) return false;
  return true;
}

bool DrawListBuilder::Refresh(uint32_t at, GameObject* object, const RectSpace& parent, bool moved, float alpha,
                              DrawList& list) {
  Node& node = nodes_[at];
  if (node.object != object || node.serial != object->serial()) return false;
  if (object->activeSelf() != node.active) return false;
  if (!node.active) return true;
  if (object->components().size() != node.components) return false;
  Place& place = places_[node.place];
  Step step = Redraw(place, parent, moved, alpha, list);
  if (step != Step::Down) return step == Step::Stop;
  const auto& children = object->children();
  if (children.size() != node.children) return false;
  uint32_t child = at + 1;
  for (GameObject* c : children) {
    if (!Refresh(child, c, place.space, moved, alpha, list)) return false;
    child = nodes_[child].end;
  }
  return true;
}

// Writes item (of scratch_) over list's item index unless it draws the same; its vertices, runs
// and text go in place when they fit, else at the end.
void DrawListBuilder::Rewrite(DrawList& list, uint32_t index, const DrawItem& item) {
  DrawItem& old = list.items[index];
  if (SameItemContent(list, old, scratch_, item)) {
    old.source = item.source;
    return;
  }
  rewritten_.push_back(index);
  uint32_t first = old.first;
  bool fits = old.kind == item.kind && old.count == item.count;
  old = item;
  if (item.kind == DrawKind::Triangles) {
    if (!fits) first = static_cast<uint32_t>(list.vertices.size()), list.vertices.resize(first + item.count);
    std::copy_n(scratch_.vertices.begin() + item.first, item.count, list.vertices.begin() + first);
  } else if (item.kind == DrawKind::Text) {
    if (!fits) first = static_cast<uint32_t>(list.runs.size()), list.runs.resize(first + item.count);
    for (uint32_t i = 0; i < item.count; ++i) {
      TextRun& run = list.runs[first + i];
      const TextRun& made = scratch_.runs[item.first + i];
      std::string_view text = scratch_.RunText(made);
      uint32_t offset = fits && run.textLength == made.textLength ? run.textOffset : static_cast<uint32_t>(list.text.size());
      run = made;
      run.font = list.FontIndex(scratch_.RunFont(made));
      run.textOffset = offset;
      if (offset == list.text.size()) list.text.append(text);
      else list.text.replace(offset, text.size(), text);
    }
  }
  old.first = first;
}

}  // namespace engine
