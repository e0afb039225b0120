/*
 * Swaps the world's scene for one built from files, either at once or through a queue of
 * background loads. LoadSceneAsync queues a PendingLoad whose files a worker reads, and Advance,
 * called at the start of a frame, takes finished loads from the front and hands them to Replace.
 * The worker touches only its own PendingLoad, so building stays on the thread that runs the
 * frame. Instantiate and Validate share the reader and the builder but leave the current scene
 * alone.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/core/scene_manager_impl.h"
#include "engine/core/world_impl.h"
#include "engine/platform/assets.h"

namespace engine {

namespace {
void LogIssues(const std::vector<SceneIssue>& issues) {
  for (const SceneIssue& i : issues)
    Log::Error(i.file + ": " + (i.objectPath.empty() ? "" : i.objectPath + ": ") + i.message);
}
}  // namespace

std::filesystem::path SceneFilePath(std::string_view name) {
  return AssetPath("scenes/" + std::string(name) + ".json");
}

namespace {
// The release store comes last, so a thread that sees read as true through an acquire load also
// sees all of files.
void ReadOnThisThread(PendingLoad& load) {
  load.files = ReadSceneFiles(load.path, &load.readProgress);
  load.read.store(true, std::memory_order_release);
}
}  // namespace

// Destroying a std::thread that is still joinable ends the program, so unfinished reads are waited
// for.
SceneManager::Impl::~Impl() {
  for (auto& load : loads)
    if (load->worker.joinable()) load->worker.join();
}

bool SceneManager::Impl::Replace(const std::string& name, const SceneFiles& files) {
  // Checked before anything is destroyed, so an unreadable root file leaves the current scene
  // standing.
  if (!files.Root().ok) {
    LogIssues({{files.root, "", files.Root().error}});
    return false;
  }
  World::Impl& w = world->impl();
  std::vector<GameObject*> old = world->roots();
  for (GameObject* root : old)
    if (!w.kept.contains(root)) w.QueueDestroy(root);
  // Outside a frame nothing can still hold the old objects, so they go before the new scene wakes.
  if (!w.inFrame) w.DestroyQueued();

  SceneBuilder builder(*world, files);
  builder.Build();
  current = name;
  builder.Activate();
  LogIssues(builder.issues());
  return builder.issues().empty();
}

void SceneManager::Impl::Advance() {
  // Several loads can finish in one frame, but strictly in the order asked: a front load that is
  // unread or not yet allowed to activate holds back those behind it.
  while (!loads.empty()) {
    PendingLoad& load = *loads.front();
    if (!load.read.load(std::memory_order_acquire)) {
      // Without a worker the reading takes this frame and the building a later one.
      if (!load.worker.joinable()) ReadOnThisThread(load);
      // Reading fills the first 0.9 of the progress, so a half-done read reports 0.45.
      load.operation->progress_ = 0.9f * load.readProgress.load();
      return;
    }
    load.operation->progress_ = 0.9f;
    if (!load.operation->allowSceneActivation) return;
    if (load.worker.joinable()) load.worker.join();
    Replace(load.name, load.files);
    load.operation->progress_ = 1;
    load.operation->done_ = true;
    loads.pop_front();
  }
}

bool SceneManager::LoadScene(std::string_view name) {
  return impl_->Replace(std::string(name), ReadSceneFiles(SceneFilePath(name)));
}

AsyncOperation* SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_unique<PendingLoad>();
  load->name = std::string(name);
  impl_->operations.push_back(std::make_unique<AsyncOperation>());
  load->operation = impl_->operations.back().get();
  load->path = SceneFilePath(name);
  // The PendingLoad is on the heap, so this pointer stays good for the worker after the unique_ptr
  // moves into the deque.
  PendingLoad* raw = load.get();
  if (!Impl::readOnMainLoop) raw->worker = std::thread([raw] { ReadOnThisThread(*raw); });
  impl_->loads.push_back(std::move(load));
  return raw->operation;
}

void SceneManager::SetReadOnMainLoop(bool onMainLoop) { Impl::readOnMainLoop = onMainLoop; }

// Loads without a worker are read right here, as waiting for them would never end. Nothing is
// activated; that stays with Advance.
void SceneManager::WaitForBackgroundReads() {
  for (const auto& load : impl_->loads)
    if (!load->worker.joinable() && !load->read.load(std::memory_order_acquire)) ReadOnThisThread(*load);
  for (const auto& load : impl_->loads)
    while (!load->read.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

const std::string& SceneManager::currentSceneName() const { return impl_->current; }

std::vector<GameObject*> SceneManager::Instantiate(const std::string& file, std::vector<SceneIssue>* issues) {
  SceneFiles files = ReadSceneFiles(file);
  SceneBuilder builder(*impl_->world, files);
  std::vector<GameObject*> roots = builder.Build();
  builder.Activate();
  LogIssues(builder.issues());
  if (issues) issues->insert(issues->end(), builder.issues().begin(), builder.issues().end());
  return roots;
}

std::vector<SceneIssue> SceneManager::Validate(const std::string& file) {
  SceneFiles files = ReadSceneFiles(file);
  // A scratch world: nothing is activated, so no component code beyond construction runs.
  World scratch;
  SceneBuilder builder(scratch, files);
  builder.Build();
  return builder.issues();
}

}  // namespace engine
