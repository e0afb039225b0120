/*
 * Runs the frame of a world and keeps its clock, systems and root objects. Step moves the clock
 * first, then goes through scene loads, starts, systems before and after the updates, timed steps
 * and last the queued destruction. NextFrameIn looks at the same queues, updaters, systems and
 * steps to tell a loop how long it may sleep, and Skip then moves the clock over the time slept.
 * While inFrame is set, a scene change only queues the old objects, so pointers taken earlier in
 * the frame outlive it.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world_impl.h"

namespace engine {

namespace {
// Worlds nest: the newest live one is current.
std::vector<World*>& WorldStack() {
  static std::vector<World*> stack;
  return stack;
}
}  // namespace

World::Impl::Impl(World* owner)
    : self(owner), sceneState(std::make_unique<SceneManager::Impl>(owner)), sceneManager(sceneState.get()) {}

World::Impl::~Impl() = default;

World::World() : impl_(std::make_unique<Impl>(this)) { WorldStack().push_back(this); }

World::~World() {
  Impl& w = *impl_;
  // Objects go first, with their OnDisable/OnDestroy, while systems still exist for them to use.
  for (int round = 0; round < 8 && !w.roots.empty(); ++round) {
    // Copied because destruction changes the list. Handlers may add new roots, so the sweep
    // repeats, up to 8 rounds; roots still left after that are freed by the clear below.
    std::vector<GameObject*> roots = w.rootView;
    for (GameObject* r : roots) w.QueueDestroy(r);
    w.DestroyQueued();
  }
  w.tearingDown = true;
  w.roots.clear();
  w.rootView.clear();
  w.systems.clear();
  auto& stack = WorldStack();
  // Erased by value rather than popped, because worlds need not be destroyed in reverse order of
  // creation.
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

World& World::Current() {
  auto& stack = WorldStack();
  if (stack.empty()) {
    Log::Error("no world exists; create an engine::World first");
    std::abort();
  }
  return *stack.back();
}

bool World::HasCurrent() { return !WorldStack().empty(); }

void World::Step(float dt) {
  Impl& w = *impl_;
  // Written as a negation so that NaN, which fails every comparison, becomes 0 just as a negative
  // dt does.
  if (!(dt > 0)) dt = 0;
  Clock& c = w.clock;
  c.unscaledDeltaTime = dt;
  c.deltaTime = dt * c.timeScale;
  c.unscaledTime += dt;
  c.time += c.deltaTime;
  ++c.frameCount;

  w.inFrame = true;
  w.sceneState->Advance();
  w.RunStarts();
  w.RunSystems([](int order) { return order < 0; });
  w.RunUpdates();
  w.RunSystems([](int order) { return order == 0; });
  w.steps.RunDue(c.time, resting(), [](const Component* comp) { return !Impl::Destroyed(comp->gameObject()); });
  w.RunSystems([](int order) { return order > 0; });
  w.DestroyQueued();
  w.inFrame = false;
}

double World::NextFrameIn() const {
  const Impl& w = *impl_;
  // A load counts even while it waits for allowSceneActivation, so frames keep coming until it has
  // left the queue.
  if (!w.startQueue.empty() || !w.destroyQueue.empty() || !w.sceneState->loads.empty()) return 0;
  for (const Component* c : w.updaters)
    if (c->NeedsEveryFrame()) return 0;
  double next = kNoFrameNeeded;
  for (const auto& [type, system] : w.systems) next = std::min(next, std::max(0.0, system->NextFrameIn()));
  // Steps are due in scaled time, the result is in real seconds: a step due at 12 with the clock
  // at 10 and a timeScale of 0.5 is 4 seconds away. At timeScale 0 the clock stands still, so no
  // step can come due and the division is skipped.
  double due = w.steps.NextDue(resting());
  if (due != kNoFrameNeeded && w.clock.timeScale > 0)
    next = std::min(next, std::max(0.0, (due - w.clock.time) / w.clock.timeScale));
  return next;
}

void World::Skip(double realSeconds) {
  if (!(realSeconds > 0)) return;
  // frameCount and the delta times stay as the last Step left them, since no frame ran.
  Clock& c = impl_->clock;
  c.unscaledTime += realSeconds;
  c.time += realSeconds * c.timeScale;
  for (const auto& [type, system] : impl_->systems) system->OnSkipped(realSeconds);
}

bool World::resting() const { return impl_->clock.unscaledTime - impl_->lastInput >= kRestAfterSeconds; }

void World::NoteInput() {
  Impl& w = *impl_;
  // Must come before lastInput is overwritten, as the rest began 30 seconds after the old value.
  // With the last input at 100 and the clock at 150, the rest has lasted 20 seconds, so ambient
  // steps move 20 later, or 10 at a timeScale of 0.5.
  if (resting()) w.steps.DelayAmbient((w.clock.unscaledTime - (w.lastInput + kRestAfterSeconds)) * w.clock.timeScale);
  w.lastInput = w.clock.unscaledTime;
}

uint64_t World::shapeGeneration() const { return impl_->shapeGeneration; }

uint64_t World::Impl::NextShapeGeneration() {
  // One counter serves all worlds and starts handing out at 1. Relaxed order is enough because
  // only the uniqueness of the numbers matters.
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (GameObject* r : impl_->rootView)
    if (!Impl::Destroyed(r)) out.push_back(r);
  return out;
}

GameObject* World::FindRoot(std::string_view name, bool activeOnly) const {
  for (GameObject* r : impl_->rootView)
    if (!Impl::Destroyed(r) && r->name() == name && (!activeOnly || r->activeSelf())) return r;
  return nullptr;
}

GameObject* World::FindByPath(std::string_view path) const {
  // Without a slash, npos makes substr take the whole path, so "Menu" gives the root itself, while
  // "Menu/Panel/Title" asks Menu for "Panel/Title". Inactive roots match too.
  size_t slash = path.find('/');
  GameObject* root = FindRoot(path.substr(0, slash), false);
  if (!root || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

void World::DontDestroyOnLoad(GameObject* root) {
  if (!root) return;
  if (root->parent()) {
    Log::Warning("DontDestroyOnLoad works on root objects only; " + root->Path() + " is not one");
    return;
  }
  impl_->kept.insert(root);
}

SceneManager& World::scenes() { return impl_->sceneManager; }

void World::NotifyApplicationPause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Impl& w = *impl_;
  // Taken first: a handler may activate, deactivate or add things; each is asked as it is then.
  std::vector<Component*> components;
  for (GameObject* root : roots()) {
    for (Component* c : root->GetComponentsInChildren<Component>(true)) components.push_back(c);
  }
  // Like a frame: whatever a handler destroys (a scene load too) is freed only after the walk.
  const bool wasInFrame = w.inFrame;
  w.inFrame = true;
  for (Component* c : components)
    if (!Impl::Destroyed(c->gameObject()) && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  // Restored rather than cleared, so a report that arrives inside Step leaves the destruction to
  // the end of that frame.
  w.inFrame = wasInFrame;
  if (!wasInFrame) w.DestroyQueued();
}

void World::AddQuitHandler(std::function<void()> handler) { impl_->quitHandlers.push_back(std::move(handler)); }

void World::NotifyQuit() {
  if (quitting_) return;
  // Set before the handlers run, so one that calls NotifyQuit again returns at once.
  quitting_ = true;
  auto handlers = impl_->quitHandlers;  // a handler may add another
  for (auto& h : handlers) h();
}

void World::AddSystem(std::type_index type, std::unique_ptr<System> system) {
  auto& list = impl_->systems;
  int order = system->order();
  // upper_bound places a system after those of equal order, so equals tick in the order they were
  // added: a new 0 among -1, 0, 5 goes in third.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const auto& entry) { return o < entry.second->order(); });
  list.insert(at, {type, std::move(system)});
}

System* World::FindSystem(std::type_index type) const {
  for (const auto& [t, s] : impl_->systems)
    if (t == type) return s.get();
  return nullptr;
}

void World::Impl::RunSystems(bool (*select)(int order)) {
  // A Tick may add a system (the list grows); it joins from the next frame.
  std::vector<System*> run;
  for (auto& [t, s] : systems)
    if (select(s->order())) run.push_back(s.get());
  for (System* s : run) s->Tick();
}

}  // namespace engine
