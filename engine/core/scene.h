#pragma once
// Scenes are JSON files (comments allowed) under <assets>/scenes/<name>.json. A file holds one
// object or a list of objects (the roots of a scene). An object:
//
//   {
//     "name": "Board",                  // required
//     "active": true,                   // default true
//     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//              "anchoredPosition": [0, 0], "sizeDelta": [0, 0],
//              "scale": [1, 1] or [1, 1, 1] or 1, "rotation": [x, y, z] or z},
//     "components": [{"type": "Image", "enabled": true, "color": "#FFFFFF", "target": "Screen/Top"}],
//     "children": [{...}, {"include": "screens/play.json"}]
//   }
//
// Fields are set by name through the component's FieldList. {"include": "file.json"} in a
// children list (or as a root) inserts that file's object(s) there; the path is relative to the
// including file. Templates are plain inactive objects that code clones.
//
// Reference paths (GameObject* fields and component pointers, which take the component of that
// type on the object found): "./A/B" and "../A" start at the object holding the component
// ("." and ".." steps allowed); any other path starts at a root: first the roots of the file
// being built ("Screen/UIResolution/PlayScreen/Board"), then the roots already in the world
// (objects kept across scene changes). An empty string or null is no reference. Every reference is
// resolved after the whole tree, includes and all, exists; Awake/OnEnable run after that, depth
// first, for the objects that are active.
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
  // issues logged, when the file cannot be read or holds errors; a file that cannot be read or
  // parsed leaves the current scene as it is, other errors leave out what is wrong. Called inside
  // a frame, the old scene's objects vanish from Find at once and get OnDisable/OnDestroy at the
  // end of the frame; outside a frame, before the new scene wakes.
  bool LoadScene(std::string_view name);
  // Reads the scene over the next frames; activation happens on the first frame at which
  // allowSceneActivation is true after reaching 0.9.
  AsyncOperation* LoadSceneAsync(std::string_view name);
  // Blocks until every background load has read its files, so a clock that runs faster than
  // real time (headless runs, tests) sees the same load as a player does.
  void WaitForBackgroundReads();
  // Where there are no threads (the browser), LoadSceneAsync reads the files in a frame of the
  // main loop instead of on a worker. Process-wide; set before the first load.
  static void SetReadOnMainLoop(bool onMainLoop);
  const std::string& currentSceneName() const;

  // Builds objects from a scene file (a path, e.g. AssetPath("scenes/x.json")) as new roots of the
  // current scene, without replacing it. Issues are logged and, if asked, appended to *issues.
  std::vector<GameObject*> Instantiate(const std::string& file, std::vector<SceneIssue>* issues = nullptr);

  // Checks a scene file (a path) and its includes without keeping anything: unreadable files,
  // unknown component types, unknown keys and fields, bad values, unresolved paths, missing
  // includes and include loops. No component code beyond construction runs.
  static std::vector<SceneIssue> Validate(const std::string& file);

  struct Impl;
  explicit SceneManager(Impl* impl) : impl_(impl) {}

 private:
  Impl* impl_;
};

}  // namespace engine
