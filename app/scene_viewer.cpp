/*
 * Instantiates a scene file in the world and makes its buttons log their path when clicked; it
 * fails when the file has issues or holds no object.
 */
#include "app/scene_viewer.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace app {

bool ShowSceneFile(const std::string& file, engine::World& world) {
  std::vector<engine::SceneIssue> issues;  // Instantiate logs them
  std::vector<engine::GameObject*> roots = world.scenes().Instantiate(file, &issues);
  if (!issues.empty()) return false;
  if (roots.empty()) {
    engine::Log::Error(file + ": the scene holds no object");
    return false;
  }
  for (engine::GameObject* root : roots)
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
      // The listener keeps its own copy of the path, taken now, so a later click needs no pointer
      // to the button.
      std::string path = button->gameObject()->Path();
      button->onClick.AddListener([path] { engine::Log::Info("click " + path); });
    }
  return true;
}

}  // namespace app
