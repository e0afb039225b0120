#pragma once
// Internal to engine/core: turns read scene files into objects of a world. Roots are built held
// inactive; fields (and with them references) are read once the whole tree exists; Activate()
// then runs Awake/OnEnable.
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_files.h"

namespace engine {

class World;
class Component;

class SceneBuilder {
 public:
  SceneBuilder(World& world, const SceneFiles& files) : world_(world), files_(files) {}

  // Builds the root file's objects as new roots of the world; returns them (inactive for now).
  std::vector<GameObject*> Build();
  // Activates the roots whose file says they are active.
  void Activate();

  const std::vector<SceneIssue>& issues() const { return issues_; }

 private:
  struct PendingComponent {
    Component* component;
    const nlohmann::json* def;
    std::string file;
  };
  struct Context {
    std::string file;
    std::vector<std::string> includeStack;
    int depth = 0;  // objects above the ones being built
  };

  void BuildList(const nlohmann::json& doc, const Context& at, GameObject* parent);
  void BuildEntry(const nlohmann::json& def, const Context& at, GameObject* parent);
  void BuildInclude(const nlohmann::json& def, const Context& at, GameObject* parent);
  void BuildObject(const nlohmann::json& def, const Context& at, GameObject* parent);
  void ReadRect(const nlohmann::json& rect, const std::string& file, GameObject* object);
  void AddComponents(const nlohmann::json& list, const std::string& file, GameObject* object);
  void ReadFields(const PendingComponent& pending);
  void Issue(const std::string& file, const GameObject* object, std::string message);
  void Issue(const std::string& file, const std::string& objectPath, std::string message);

  World& world_;
  const SceneFiles& files_;
  std::vector<GameObject*> roots_;
  std::vector<bool> rootActive_;
  std::vector<PendingComponent> pending_;
  std::vector<SceneIssue> issues_;
  friend class SceneReferences;
};

}  // namespace engine
