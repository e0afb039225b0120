/*
 * Builds boxes at known places and fills component fields from JSON for the UI tests. ReadFields
 * asks the component for its field list, reads each value through its binding and gathers the
 * complaints in one string, to which the resolver adds paths it cannot find.
 */
#include "ui_test_util.h"

#include "engine/core/fields.h"

namespace uitest {

namespace {
class PathResolver : public engine::ReferenceResolver {
 public:
  explicit PathResolver(engine::GameObject* from) : from_(from) {}
  engine::GameObject* ResolveObject(const std::string& path) override {
    // The whole world is searched first, then the part below the component's own object.
    engine::GameObject* found = engine::World::Current().FindByPath(path);
    if (!found && from_) found = from_->Find(path);
    if (!found) Error("unresolved path " + path);
    return found;
  }
  // Nothing is cloned here, so objects and components map to themselves.
  engine::GameObject* MapObject(engine::GameObject* original) override { return original; }
  engine::Component* MapComponent(engine::Component* original) override { return original; }
  void Error(const std::string& message) override { errors += message + "; "; }
  std::string errors;

 private:
  engine::GameObject* from_;
};
}  // namespace

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, float x, float y, float w, float h) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  engine::RectTransform& rt = o->rectTransform();
  // With both anchors in one corner the parent's size has no effect, and sizeDelta is the box's
  // size.
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.pivot = {0, 0};
  rt.anchoredPosition = {x, y};
  rt.sizeDelta = {w, h};
  return o;
}

std::string ReadFields(engine::Component& component, const nlohmann::json& fields) {
  engine::FieldList list;
  component.DescribeFields(list);
  PathResolver resolver(component.gameObject());
  for (const auto& [key, value] : fields.items()) {
    const engine::FieldBinding* b = list.Find(key);
    if (!b) {
      // A bad key is noted and the loop goes on, so one call reports all problems.
      resolver.errors += "unknown field " + key + "; ";
      continue;
    }
    std::string error;
    if (!b->read(value, resolver, error)) resolver.errors += key + ": " + error + "; ";
  }
  return resolver.errors;
}

}  // namespace uitest
