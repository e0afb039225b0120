#pragma once
// Scenes are JSON files (comments allowed) under <assets>/scenes/<name>.json. A file lists root
// objects; each object has a name, "active", a "rect", "components" ({"type": ..., fields...})
// and "children"; {"include": "file.json"} in a children list inserts another file's object as a
// subtree, so each screen or dialog has a file of its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// One problem found in a scene file.
struct SceneIssue {
  std::string file;
  std::string objectPath;
  std::string message;
};

// A background load: progress climbs to 0.9 and waits there while activation is held back.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  // Replaces the current scene (objects kept across scene changes survive). False, with
  // issues logged, when the file cannot be read or holds errors.
  bool LoadScene(std::string_view name);
  // Reads the scene over the next frames; activation happens on the first frame at which
  // allowSceneActivation is true after reaching 0.9.
  AsyncOperation* LoadSceneAsync(std::string_view name);
  const std::string& currentSceneName() const;

  // Builds objects from a scene file as new roots of the current scene, without replacing it.
  std::vector<GameObject*> Instantiate(const std::string& file, std::vector<SceneIssue>* issues = nullptr);

  // Checks a scene file (and its includes) without keeping anything: unknown component types,
  // unknown fields, bad values, unresolved paths, missing includes.
  static std::vector<SceneIssue> Validate(const std::string& file);

  struct Impl;
  explicit SceneManager(Impl* impl) : impl_(impl) {}

 private:
  Impl* impl_;
};

}  // namespace engine
