#pragma once
// Builds the frame's draw list from the world: the active roots in order, each subtree depth
// first (parents before children, later siblings on top), CanvasGroup alpha multiplied down.
// Layout groups are applied first (unless they already ran this frame). Fully transparent items
// are left out, and so is everything below a CanvasGroup whose alpha makes it invisible.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/ui/draw_state.h"
#include "engine/ui/rect_space.h"

namespace engine {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class World;

void BuildDrawList(World& world, DrawList& out);

// A draw list kept from frame to frame. Update leaves the list as BuildDrawList would make it,
// but asks a graphic for its items again only when its place, its groups' opacity or its draw
// state changed (or it cannot tell its state), and writes them over its old ones. What changes
// the list's shape (an object shown, hidden, added, removed or moved among its siblings, a
// component added, a graphic's item count) makes the whole list again.
class DrawListBuilder {
 public:
  // list must be written by this builder alone.
  void Update(World& world, DrawList& list);
  // Whether the last Update made the whole list, and else which items it wrote over.
  bool builtWhole() const { return whole_; }
  const std::vector<uint32_t>& rewritten() const { return rewritten_; }

 private:
  // The RectTransform fields its space is made from.
  struct Placement {
    float values[16];
    bool operator==(const Placement&) const = default;
  };
  // One graphic and the items it made, from its node's space and alpha.
  struct Slot {
    Graphic* graphic = nullptr;
    uint32_t state = 0, stateSize = 0;  // its draw state's bytes in states_
    uint32_t item = 0, items = 0;
    bool known = false;  // its state was written (it is enabled and can tell it)
  };
  // One object as last walked, shown or hidden: what tells whether the tree kept its shape. The
  // nodes lie in walk order, each object's subtree right after it.
  struct Node {
    GameObject* object = nullptr;  // only compared: it may be gone
    uint64_t serial = 0;
    uint32_t end = 0;  // the first node after its subtree
    uint32_t children = 0, components = 0;
    uint32_t place = 0;  // an active one's in places_
    bool active = false;
  };
  // An active object as last drawn: what a frame that kept the tree's shape reads, in walk order
  // (the hidden ones left out, so that walk reads less); slots and groups lie in the same order.
  struct Place {
    GameObject* object = nullptr;
    uint32_t end = 0;  // the first place after its subtree's
    uint32_t firstSlot = 0, slots = 0, firstGroup = 0, groups = 0;
    bool shows = false;
    float alpha = 0;  // the groups' opacity its graphics were drawn with
    Placement placement{};
    RectSpace space;
  };
  enum class Step { Changed, Stop, Down };  // the list's shape changed; nothing below shows; go on

  static Placement PlacementOf(const GameObject& object);
  float GroupAlpha(const Place& place, float alpha) const;
  void Build(GameObject* object, const RectSpace& parent, float alpha, DrawList& list);
  bool Refresh(uint32_t at, GameObject* object, const RectSpace& parent, bool moved, float alpha, DrawList& list);
  bool RefreshPlace(uint32_t at, const RectSpace& parent, bool moved, float alpha, DrawList& list);
  Step Redraw(Place& place, const RectSpace& parent, bool& moved, float& alpha, DrawList& list);
  bool SameState(Slot& slot);
  void Populate(const Slot& slot, const Place& place, DrawList& list) const;
  void Rewrite(DrawList& list, uint32_t index, const DrawItem& item);
  void FetchAhead(size_t count);
  struct Kind {
    bool graphic = false, group = false;
  };
  Kind KindOf(const Component& component);

  std::vector<Node> nodes_;
  std::vector<Place> places_;
  std::vector<Slot> slots_;
  std::vector<CanvasGroup*> groups_;
  std::vector<std::pair<const std::type_info*, Kind>> kinds_;  // the component types met so far
  std::string states_;
  std::vector<uint32_t> roots_;  // the roots' nodes
  std::vector<uint32_t> rootPlaces_;  // the active roots' places
  // The objects' placements and graphics, in walk order, and how far the walk asked for them.
  std::vector<const char*> fetch_;
  size_t fetchAt_ = 0;
  static constexpr size_t kFetchAhead = 48;
  const DrawList* list_ = nullptr;
  const World* world_ = nullptr;
  uint64_t shape_ = 0;      // the world's shape as last seen
  bool sameShape_ = false;  // this Update: still that shape
  Vec2 canvas_;
  size_t builtItems_ = 0, builtBytes_ = 0;  // as the last whole build left the list and the states
  DrawList scratch_;
  DrawState state_;
  bool whole_ = true;
  std::vector<uint32_t> rewritten_;
};

}  // namespace engine
