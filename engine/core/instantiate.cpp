// GameObject::Instantiate: a deep copy through the components' field lists.
#include <typeinfo>
#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/world_impl.h"

namespace engine {

namespace {

// References to objects and components of the copied subtree point into the copy; the rest stay.
class CloneMap : public ReferenceResolver {
 public:
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;

  GameObject* ResolveObject(const std::string&) override { return nullptr; }
  // Null is not in the map, so an unset reference stays null.
  GameObject* MapObject(GameObject* original) override {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  Component* MapComponent(Component* original) override {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
  }
  void Error(const std::string& message) override { Log::Error(message); }
};

// Copies values only, as each RectTransform is constructed with its own GameObject. A new rect
// value has to be added here to reach clones.
void CopyRect(const RectTransform& from, RectTransform& to) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.anchoredPosition = from.anchoredPosition;
  to.sizeDelta = from.sizeDelta;
  to.localScale = from.localScale;
  to.localEulerAngles = from.localEulerAngles;
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<std::pair<Component*, Component*>> pairs;

  // Structure first, with the copy's root held inactive so no Awake runs before every field is in.
  auto build = [&](auto& self, const GameObject& from, GameObject* under, bool root) -> GameObject* {
    GameObject* copy;
    if (under) {
      copy = Create(from.name_, under);
    } else {
      std::unique_ptr<GameObject> owned(new GameObject(from.name_));
      copy = owned.get();
      // Without a parent the copy joins the original's world, whereas Create would use
      // World::Current().
      from.world_->impl().AddRoot(std::move(owned));
    }
    // Children keep their own flag; the inactive root alone keeps the whole copy from waking.
    copy->activeSelf_ = root ? false : from.activeSelf_;
    CopyRect(from.rect_, copy->rect_);
    map.objects[&from] = copy;
    for (Component* c : from.componentView_) {
      std::unique_ptr<Component> made = ComponentRegistry::Create(c->TypeName());
      const Component* fresh = made.get();
      // The exact type must match, because the fields are later paired by position.
      if (!fresh || typeid(*fresh) != typeid(*c)) {
        Log::Error(std::string("cannot copy component ") + c->TypeName() + " of " + from.Path() +
                   ": its type is not registered");
        continue;
      }
      // Set before attaching, so a disabled component gets no OnEnable when the copy is activated.
      made->enabled_ = c->enabled_;
      Component* placed = copy->AttachComponent(std::move(made));
      map.components[c] = placed;
      pairs.emplace_back(c, placed);
    }
    for (const GameObject* child : from.childView_)
      if (!child->destroyed_) self(self, *child, copy, false);
    return copy;
  };
  GameObject* copy = build(build, original, parent, true);

  // Fields wait until the whole tree exists, since a component on the root may refer to a child
  // built after it, and the map must already hold that child.
  for (auto [from, to] : pairs) {
    FieldList source, target;
    from->DescribeFields(source);
    to->DescribeFields(target);
    const auto& s = source.bindings();
    const auto& t = target.bindings();
    // Both lists come from the same type's DescribeFields, so entry i is the same field in each.
    for (size_t i = 0; i < s.size() && i < t.size(); ++i) t[i].copyFrom(s[i], map);
  }

  // Awake and OnEnable run here with all fields filled in. Under an inactive parent only the flag
  // is set, and they wait until the parent is activated.
  if (original.activeSelf_) copy->SetActive(true);
  return copy;
}

}  // namespace engine
