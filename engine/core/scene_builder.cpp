/*
 * Turns parsed scene documents into live objects in two passes. Build() first walks the JSON
 * recursively, creating objects, setting their rects and adding components, and queues each
 * component with a pointer to its JSON; it then reads the queued fields, when every object a path
 * may name exists. Activate() must come after Build(), as it switches on the roots that were held
 * inactive. A problem is recorded as an issue and the offending part left out, while the rest of
 * the build goes on.
 */
#include "engine/core/scene_builder.h"

#include <algorithm>

#include "engine/core/field_json.h"
#include "engine/core/fields.h"
#include "engine/core/world_impl.h"

namespace engine {

namespace {
using nlohmann::json;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string FileName(const std::string& key) { return std::filesystem::path(key).filename().string(); }
}  // namespace

// Resolves reference paths while the fields of one component are read. "./A/B" and "../A" start
// at the component's own object; any other path starts at a root: first the roots being built,
// then the roots already in the world.
class SceneReferences : public ReferenceResolver {
 public:
  // Made anew for each field, so that an error can name it. The file name is kept by reference and
  // must outlive the resolver.
  SceneReferences(SceneBuilder& builder, const std::string& file, Component* component, std::string field)
      : builder_(builder), file_(file), component_(component), field_(std::move(field)) {}

  // An empty path gives null without an issue; a path that leads nowhere gives null and records
  // one.
  GameObject* ResolveObject(const std::string& path) override {
    if (path.empty()) return nullptr;
    GameObject* found = Find(path);
    if (!found) Error(std::string(component_->TypeName()) + "." + field_ + ": no object at " + Quoted(path));
    return found;
  }
  GameObject* MapObject(GameObject* original) override { return original; }
  Component* MapComponent(Component* original) override { return original; }
  void Error(const std::string& message) override { builder_.Issue(file_, component_->gameObject(), message); }

 private:
  // Consumes the path one step at a time. "Screen/Top" picks the root Screen and leaves "Top" to
  // look up below it; a step that finds nothing makes the result null and ends the walk.
  GameObject* Find(std::string_view path) {
    GameObject* at;
    // The slash is part of the test, so a name that merely begins with dots, such as "..A", still
    // counts as a root name.
    if (path == "." || path == ".." || path.starts_with("./") || path.starts_with("../")) {
      at = component_->gameObject();
    } else {
      size_t slash = path.find('/');
      std::string_view first = path.substr(0, slash);
      auto root = std::find_if(builder_.roots_.begin(), builder_.roots_.end(),
                               [&](GameObject* r) { return r->name() == first; });
      // The world gets the whole path, and only if no new root bears the first name. Once a new
      // root matches, a missing child below it is not looked for in the world.
      if (root == builder_.roots_.end()) return builder_.world_.FindByPath(path);
      at = *root;
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (at && !path.empty()) {
      size_t slash = path.find('/');
      std::string_view step = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (step == ".") continue;
      if (step == "..") {
        at = at->parent();
        continue;
      }
      at = at->Find(step);
    }
    return at;
  }

  SceneBuilder& builder_;
  const std::string& file_;
  Component* component_;
  std::string field_;
};

// If the root file could not be read or parsed, the result is empty and the single issue has no
// object path.
std::vector<GameObject*> SceneBuilder::Build() {
  const SceneFile& root = files_.Root();
  if (!root.ok) {
    Issue(files_.root, "", root.error);
    return {};
  }
  // The include stack starts with the root file itself, so a file that includes itself is caught
  // as a loop.
  BuildList(root.doc, Context{files_.root, {files_.root}, 0}, nullptr);
  // Must follow the whole tree: a field may refer to an object that comes later in the file or in
  // another include.
  for (const PendingComponent& p : pending_) ReadFields(p);
  return roots_;
}

void SceneBuilder::Activate() {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (rootActive_[i]) roots_[i]->SetActive(true);
}

// Serves both the root file and included ones, so an include holding a list puts all its objects
// under the same parent.
void SceneBuilder::BuildList(const json& doc, const Context& at, GameObject* parent) {
  if (doc.is_array()) {
    for (const json& def : doc) BuildEntry(def, at, parent);
  } else if (doc.is_object()) {
    BuildEntry(doc, at, parent);
  } else {
    Issue(at.file, parent, "expected an object or a list of objects");
  }
}

// The "include" key decides: an entry that also has a "name" is still an include, and its name is
// reported as an unknown key.
void SceneBuilder::BuildEntry(const json& def, const Context& at, GameObject* parent) {
  if (def.is_object() && def.contains("include"))
    BuildInclude(def, at, parent);
  else
    BuildObject(def, at, parent);
}

void SceneBuilder::BuildInclude(const json& def, const Context& at, GameObject* parent) {
  const json& name = def["include"];
  if (!name.is_string()) {
    Issue(at.file, parent, "\"include\" needs a file name");
    return;
  }
  // Extra keys are only reported; the include itself still goes ahead.
  for (const auto& [key, value] : def.items())
    if (key != "include") Issue(at.file, parent, "unknown key " + Quoted(key) + " beside \"include\"");
  std::string file = IncludeKey(at.file, name.get<std::string>());
  // Only the chain of files leading here is searched, so one file may be included several times
  // side by side. If a.json includes b.json and that includes a.json, the message reads "a.json ->
  // b.json -> a.json".
  if (std::find(at.includeStack.begin(), at.includeStack.end(), file) != at.includeStack.end()) {
    std::string loop;
    for (const std::string& f : at.includeStack) loop += FileName(f) + " -> ";
    Issue(at.file, parent, "include loop: " + loop + FileName(file));
    return;
  }
  // The stack counts the root file too, so a chain holds at most kMostIncludeDepth files with the
  // root among them.
  if (at.includeStack.size() >= kMostIncludeDepth) {
    Issue(at.file, parent, "includes nested deeper than " + std::to_string(kMostIncludeDepth) + " files");
    return;
  }
  // The lookup works because the reader stored its files under keys made by the same IncludeKey().
  auto found = files_.files.find(file);
  if (found == files_.files.end() || !found->second.ok) {
    std::string why = found == files_.files.end() ? "not read" : found->second.error;
    Issue(at.file, parent, "cannot include " + Quoted(name.get<std::string>()) + ": " + why);
    return;
  }
  // Depth is passed on unchanged, since an include adds a file but no level of objects.
  Context inner{file, at.includeStack, at.depth};
  inner.includeStack.push_back(file);
  BuildList(found->second.doc, inner, parent);
}

void SceneBuilder::BuildObject(const json& def, const Context& at, GameObject* parent) {
  if (!def.is_object()) {
    // Only a short value is quoted: writing out a deep one recurses as deep.
    Issue(at.file, parent,
          "expected an object, found " +
              (def.is_primitive() ? def.dump() : std::string("a value of type ") + def.type_name()));
    return;
  }
  // Without a name the object is dropped along with everything below it.
  auto name = def.find("name");
  if (name == def.end() || !name->is_string()) {
    Issue(at.file, parent, "an object needs a \"name\"");
    return;
  }
  GameObject* object;
  bool active = true;
  // The object does not exist yet, so the path for the message is put together from the parent's
  // path and the name.
  if (auto a = def.find("active"); a != def.end()) {
    if (a->is_boolean())
      active = a->get<bool>();
    else
      Issue(at.file, parent ? parent->Path() + "/" + name->get<std::string>() : name->get<std::string>(),
            "\"active\" must be true or false");
  }
  // Runs before the new object is added, so it cannot match itself. A duplicate is reported but
  // still built, and new roots are compared only with the other roots of this build.
  const std::vector<GameObject*>& siblings = parent ? parent->children() : roots_;
  for (const GameObject* sibling : siblings)
    if (sibling->name() == name->get<std::string>()) {
      // A path finds only the first of them: the second would be unreachable by path.
      Issue(at.file, sibling, "two objects of one parent are named " + Quoted(sibling->name()));
      break;
    }
  if (parent) {
    object = GameObject::Create(name->get<std::string>(), parent);
    // A child can take its own flag at once, because the root above it is still inactive.
    object->SetActive(active);
  } else {
    // Roots stay inactive until the whole build is done; see Activate().
    object = world_.impl().NewRoot(name->get<std::string>());
    // roots_ and rootActive_ grow together; Activate() relies on the same index in both.
    object->SetActive(false);
    roots_.push_back(object);
    rootActive_.push_back(active);
  }

  // The JSON library keeps keys sorted, not in file order, so "children" comes before "components"
  // and the fields of child components are read before those of their parent.
  for (const auto& [key, value] : def.items()) {
    if (key == "name" || key == "active") continue;
    if (key == "rect") {
      ReadRect(value, at.file, object);
    } else if (key == "components") {
      AddComponents(value, at.file, object);
    } else if (key == "children") {
      // Roots are at depth 0, so with a limit of N objects exist at depths 0 to N - 1. Beyond it
      // the children are left out, but this object stays.
      if (!value.is_array()) {
        Issue(at.file, object, "\"children\" must be a list");
      } else if (at.depth + 1 >= kMostObjectDepth) {
        Issue(at.file, object, "objects nested deeper than " + std::to_string(kMostObjectDepth) + " levels");
      } else {
        Context inner{at.file, at.includeStack, at.depth + 1};
        for (const json& child : value) BuildEntry(child, inner, object);
      }
    } else {
      Issue(at.file, object, "unknown key " + Quoted(key));
    }
  }
}

// Keys that are absent keep the RectTransform defaults, and a bad value does not stop the other
// keys from being read. A scale of 2 becomes (2, 2, 1), and [2, 3] becomes (2, 3, 1).
void SceneBuilder::ReadRect(const json& rect, const std::string& file, GameObject* object) {
  if (!rect.is_object()) {
    Issue(file, object, "\"rect\" must be an object");
    return;
  }
  RectTransform& t = object->rectTransform();
  for (const auto& [key, value] : rect.items()) {
    std::string error;
    bool ok = true;
    if (key == "anchorMin") {
      // ReadVec gets the address of x and a count, here and below, so the vector types must keep
      // x, y and z next to each other in that order.
      ok = fields::ReadVec(value, &t.anchorMin.x, 2, error);
    } else if (key == "anchorMax") {
      ok = fields::ReadVec(value, &t.anchorMax.x, 2, error);
    } else if (key == "pivot") {
      ok = fields::ReadVec(value, &t.pivot.x, 2, error);
    } else if (key == "anchoredPosition") {
      ok = fields::ReadVec(value, &t.anchoredPosition.x, 2, error);
    } else if (key == "sizeDelta") {
      ok = fields::ReadVec(value, &t.sizeDelta.x, 2, error);
    } else if (key == "scale") {
      // One number scales both axes.
      if (value.is_number())
        t.localScale = {value.get<float>(), value.get<float>(), 1};
      else if ((ok = fields::ReadVec(value, &t.localScale.x, 3, error)) && value.is_array() && value.size() == 2)
        t.localScale.z = 1;
    } else if (key == "rotation") {
      // One number turns about z; three are the x, y, z angles.
      if (value.is_number())
        t.localEulerAngles = {0, 0, value.get<float>()};
      else
        ok = fields::ReadVec(value, &t.localEulerAngles.x, 3, error);
    } else {
      Issue(file, object, "unknown rect key " + Quoted(key));
      continue;
    }
    if (!ok) Issue(file, object, "rect." + key + ": " + error);
  }
}

// Creates the components and applies "enabled", but leaves all other fields for ReadFields().
void SceneBuilder::AddComponents(const json& list, const std::string& file, GameObject* object) {
  if (!list.is_array()) {
    Issue(file, object, "\"components\" must be a list");
    return;
  }
  for (const json& def : list) {
    // find() is called on objects only; other values fall through to the issue below.
    auto type = def.is_object() ? def.find("type") : def.end();
    if (!def.is_object() || type == def.end() || !type->is_string()) {
      Issue(file, object, "a component needs a \"type\"");
      continue;
    }
    const std::string typeName = type->get<std::string>();
    if (!ComponentRegistry::Known(typeName)) {
      Issue(file, object, "unknown component type " + Quoted(typeName));
      continue;
    }
    Component* c = object->AddComponentByName(typeName);
    if (auto enabled = def.find("enabled"); enabled != def.end()) {
      if (enabled->is_boolean())
        c->SetEnabled(enabled->get<bool>());
      else
        Issue(file, object, typeName + ".enabled must be true or false");
    }
    // The pointer leads into the documents held by files_, which must stay alive and unchanged
    // until Build() has read the fields.
    pending_.push_back({c, &def, file});
  }
}

// Fields the JSON does not mention are not touched, so they keep what the component's construction
// gave them.
void SceneBuilder::ReadFields(const PendingComponent& p) {
  FieldList fields;
  p.component->DescribeFields(fields);
  for (const auto& [key, value] : p.def->items()) {
    // AddComponents() has already dealt with these two.
    if (key == "type" || key == "enabled") continue;
    const FieldBinding* binding = fields.Find(key);
    if (!binding) {
      Issue(p.file, p.component->gameObject(), std::string(p.component->TypeName()) + " has no field " + Quoted(key));
      continue;
    }
    SceneReferences refs(*this, p.file, p.component, key);
    std::string error;
    if (!binding->read(value, refs, error))
      Issue(p.file, p.component->gameObject(), std::string(p.component->TypeName()) + "." + key + ": " + error);
  }
  // Asked once after all the fields, even if some failed, so a component can check them against
  // each other.
  if (std::string problem = p.component->FieldProblem(); !problem.empty())
    Issue(p.file, p.component->gameObject(), std::string(p.component->TypeName()) + ": " + problem);
}

// Stores the path as text, so an issue stays readable after its object is gone; no object gives an
// empty path.
void SceneBuilder::Issue(const std::string& file, const GameObject* object, std::string message) {
  Issue(file, object ? object->Path() : std::string(), std::move(message));
}

void SceneBuilder::Issue(const std::string& file, const std::string& objectPath, std::string message) {
  issues_.push_back({file, objectPath, std::move(message)});
}

}  // namespace engine
