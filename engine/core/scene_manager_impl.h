#pragma once
// Internal to engine/core: the state behind a world's SceneManager.
#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_files.h"

namespace engine {

class World;

// One LoadSceneAsync: the files are read on a worker thread (or, without threads, in a frame of
// the main loop); the objects are built in Step.
struct PendingLoad {
  std::string name;
  AsyncOperation* operation = nullptr;
  std::thread worker;  // not joinable when the files are read on the main loop
  std::filesystem::path path;
  std::atomic<float> readProgress{0};
  std::atomic<bool> read{false};
  SceneFiles files;  // owned by the worker until `read`
};

struct SceneManager::Impl {
  explicit Impl(World* world) : world(world) {}
  ~Impl();

  // Called at the start of every frame: reports progress and activates a finished load.
  void Advance();
  // Replaces the scene with one built from files; false when the files hold errors.
  bool Replace(const std::string& name, const SceneFiles& files);

  World* world;
  std::string current;
  std::vector<std::unique_ptr<AsyncOperation>> operations;  // alive as long as the world
  std::deque<std::unique_ptr<PendingLoad>> loads;           // in the order asked
  static inline bool readOnMainLoop = false;
};

std::filesystem::path SceneFilePath(std::string_view name);

}  // namespace engine
