/*
 * Owns the tween nodes, runs them once per Tick and builds sequence timelines. Tick walks the
 * roots, and Advance uses up the delay, moves the node with GotoNode and calls Finish at the end;
 * nodes with a parent are left to their sequence. Killing only marks a node, and FreeKilled clears
 * it at the start or end of a Tick, so node pointers held while callbacks run stay valid.
 * Callbacks may restart or kill the tween that is playing: both raise its epoch, and a
 * PlaybackGuard taken earlier then tells the outer call to stop.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_playback.h"

namespace engine {
namespace {

// Serials are unique across every manager of the process, so a handle kept from an earlier
// world never matches a tween of a later one.
std::atomic<uint32_t> nextSerial{1};

// A node counts as inside itself, so Add also refuses to put a sequence into itself.
bool IsInside(const TweenNode& node, const TweenNode& maybeAncestor) {
  for (const TweenNode* p = &node; p; p = p->parent)
    if (p == &maybeAncestor) return true;
  return false;
}

}  // namespace

TweenManager::TweenManager() : alive_(std::make_shared<TweenManager*>(this)) {}

TweenManager::~TweenManager() {
  // Goes first, so a TweenLink destroyed during the teardown can no longer lock its token and call
  // in. The nodes themselves die at the end of this body, when the lists are already empty.
  alive_.reset();
  // Callbacks destroyed below may call back in; they then find no tweens.
  auto nodes = std::move(nodes_);
  nodes_.clear();
  roots_.clear();
  killed_.clear();
  freeSlots_.clear();
}

TweenManager& TweenManager::Current() { return World::Current().Get<TweenManager>(); }

TweenNode* TweenManager::Find(TweenId id) {
  if (id.serial == 0 || !World::HasCurrent()) return nullptr;
  TweenManager* manager = World::Current().TryGet<TweenManager>();
  return manager ? manager->Get(id) : nullptr;
}

TweenNode* TweenManager::Get(TweenId id) const {
  if (id.slot >= nodes_.size()) return nullptr;
  TweenNode* n = nodes_[id.slot].get();
  // The whole id is compared because slots are reused: a handle {3, 17} stops matching once slot 3
  // is given to serial 42.
  return n->id == id && !n->killed ? n : nullptr;
}

TweenNode& TweenManager::NewNode() {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(std::make_unique<TweenNode>());
  }
  TweenNode& n = *nodes_[slot];
  n = TweenNode{};
  n.id = {slot, nextSerial++};
  n.playing = true;
  n.playFrame = Time::frameCount();
  roots_.push_back(&n);
  return n;
}

TweenId TweenManager::CreateTween(std::unique_ptr<TweenValue> value, float duration) {
  TweenNode& n = NewNode();
  n.value = std::move(value);
  n.duration = std::max(0.0f, duration);
  n.ease = defaultEase_;
  return n.id;
}

TweenId TweenManager::CreateSequence() {
  TweenNode& n = NewNode();
  n.isSequence = true;
  return n.id;
}

void TweenManager::Reserve(int tweens, int sequences) {
  // The total includes nodes that already exist: with 30 present, Reserve(100, 20) adds 90.
  const size_t total = static_cast<size_t>(std::max(0, tweens) + std::max(0, sequences));
  nodes_.reserve(total);
  freeSlots_.reserve(total);
  roots_.reserve(total);
  killed_.reserve(total);
  while (nodes_.size() < total) {
    freeSlots_.push_back(static_cast<uint32_t>(nodes_.size()));
    nodes_.push_back(std::make_unique<TweenNode>());
  }
  // Hand out the lowest slots first.
  std::sort(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
}

void TweenManager::Tick() {
  // Runs outside the loop because it removes entries from roots_ and resets nodes, which would
  // upset the indexes and pointers in use there.
  FreeKilled();
  const double scaledDt = Time::deltaTime();
  const double unscaledDt = Time::unscaledDeltaTime();
  // Tweens made by callbacks during this tick start counting from the next one.
  const size_t count = roots_.size();
  // Goes by index, as a callback that makes a tween can reallocate roots_.
  for (size_t i = 0; i < count; ++i) {
    TweenNode* n = roots_[i];
    if (n->killed || n->parent || !n->playing || n->complete) continue;
    double dt = n->timeMode == TimeMode::Unscaled ? unscaledDt : scaledDt;
    if (n->fresh) {
      // Made or resumed earlier in this frame: this frame's time had passed already.
      n->fresh = false;
      if (n->playFrame == Time::frameCount()) dt = 0;
    }
    Advance(*n, dt);
  }
  FreeKilled();
}

double TweenManager::NextFrameIn() const {
  // At time scale 0 scaled tweens do not move, so only unscaled ones ask for a frame.
  const bool scaledRuns = Time::timeScale() > 0;
  for (const TweenNode* n : roots_)
    if (!n->killed && !n->parent && n->playing && !n->complete && (scaledRuns || n->timeMode == TimeMode::Unscaled))
      return 0;
  return kNoFrameNeeded;
}

void TweenManager::Advance(TweenNode& n, double dt) {
  const PlaybackGuard guard{&n, n.epoch};
  if (n.delayElapsed < n.delay) {
    n.delayElapsed += dt;
    if (n.delayElapsed < n.delay - kTweenEpsilon) return;
    // Time beyond the delay goes into the tween, so its timing does not depend on the frame rate.
    // With a delay of 0.5, 0.45 already waited and a dt of 0.1, the tween moves on by 0.05.
    dt = std::max(0.0, n.delayElapsed - n.delay);
    n.delayElapsed = n.delay;
  }
  const double total = n.TotalDuration();
  double t = n.elapsed + dt;
  // Endless loops have a negative total and so are never done here.
  const bool done = total >= 0 && t >= total - kTweenEpsilon;
  if (done) t = total;
  if (!GotoNode(n, t, true, guard)) return;
  if (done) Finish(n);
}

void TweenManager::Finish(TweenNode& n) {
  const PlaybackGuard guard{&n, n.epoch};
  n.complete = true;
  n.playing = false;
  if (n.onComplete) {
    // Called through a copy, since the callback may set a new onComplete and so destroy the
    // function while it runs.
    auto fn = n.onComplete;
    fn();
    if (guard.Broken()) return;  // killed or restarted by its own callback
  }
  if (n.autoKill) MarkKilled(n);
}

void TweenManager::Play(TweenNode& n) {
  // A finished tween does not resume through Play; Restart has to clear complete first.
  if (n.parent || n.complete) return;
  n.pausedByAll = false;
  if (n.playing) return;
  n.playing = true;
  n.fresh = true;
  n.playFrame = Time::frameCount();
}

void TweenManager::Pause(TweenNode& n) {
  if (n.parent) return;
  n.playing = false;
  // A tween paused by hand after PauseAll must not be resumed by PlayAll.
  n.pausedByAll = false;
}

void TweenManager::Rewind(TweenNode& n) {
  if (n.parent) return;
  ++n.epoch;
  n.playing = false;
  n.pausedByAll = false;
  n.complete = false;
  n.delayElapsed = 0;
  // A tween that never started has not read its start values, so there is nothing to put back.
  if (n.started) {
    const PlaybackGuard guard{&n, n.epoch};
    GotoNode(n, 0, false, guard);
  }
  n.elapsed = 0;
  n.atStart = true;
}

void TweenManager::Restart(TweenNode& n) {
  if (n.parent) return;
  // Rewind also clears playing, so Play does not return early and marks the tween fresh. Time
  // already passed in this frame is then not counted.
  Rewind(n);
  Play(n);
}

void TweenManager::Complete(TweenNode& n) {
  if (n.parent || n.complete) return;
  ++n.epoch;
  const PlaybackGuard guard{&n, n.epoch};
  n.delayElapsed = n.delay;
  const double total = n.TotalDuration();
  // Endless loops finish the loop they are in.
  const double end = total >= 0        ? total
                     : n.duration <= 0 ? 0
                                       : (std::floor(n.elapsed / n.duration + kTweenEpsilon) + 1) * n.duration;
  if (!GotoNode(n, end, true, guard)) return;
  Finish(n);
}

void TweenManager::Kill(TweenNode& n, bool complete) {
  if (n.parent) return;
  if (complete) Complete(n);
  // Applies even if onComplete restarted the tween; if Finish has already marked it, this does
  // nothing.
  MarkKilled(n);
}

void TweenManager::MarkKilled(TweenNode& n) {
  if (n.killed) return;
  n.killed = true;
  n.playing = false;
  ++n.epoch;
  // Children stay allocated until their root is freed, so the sequence can skip them.
  if (!n.parent) killed_.push_back(&n);
  for (auto& item : n.items)
    if (item.tween) MarkKilled(*item.tween);
}

void TweenManager::FreeKilled() {
  // Must come before the nodes are reset: a reset node has lost its killed mark and would stay in
  // roots_.
  std::erase_if(roots_, [](const TweenNode* n) { return n->killed || n->parent; });
  std::vector<TweenNode*> dead;
  // Destructors below may kill more tweens. Those go into the emptied killed_ and wait for the
  // next call.
  dead.swap(killed_);
  std::vector<TweenNode*> stack;
  for (TweenNode* root : dead) {
    stack.push_back(root);
    while (!stack.empty()) {
      TweenNode* n = stack.back();
      stack.pop_back();
      for (auto& item : n->items)
        if (item.tween) stack.push_back(item.tween);
      // Move the contents out first: their destructors may call back into the manager.
      TweenNode old = std::move(*n);
      const uint32_t slot = old.id.slot;
      *n = TweenNode{};
      n->id.slot = slot;  // serial 0: free
      freeSlots_.push_back(slot);
    }
  }
}

void TweenManager::Add(TweenNode& seq, TweenNode& child, Placement placement, double at) {
  if (!seq.isSequence) return;
  if (seq.started || seq.parent) {
    Log::Warning("tween: a sequence can only be built before it plays or is nested; tween dropped");
    // A tween that could not be added would otherwise start playing on its own.
    if (!child.parent && !child.started) MarkKilled(child);
    return;
  }
  if (child.parent || child.started || IsInside(seq, child)) {
    Log::Warning("tween: only a tween that has not started and is in no sequence can be added");
    return;
  }
  if (child.loops < 0) {
    Log::Warning("tween: endless loops inside a sequence play once");
    child.loops = 1;
  }
  // If the sequence lasts 0.5, appending a one-loop tween of 0.3 with a delay of 0.1 gives an item
  // at 0.6 and a new duration of 0.9. lastInsertAt stays at 0.5, without the delay, so a joined
  // tween counts its own delay from there.
  const double start = placement == Placement::Append ? seq.duration
                       : placement == Placement::Join ? seq.lastInsertAt
                                                      : std::max(0.0, at);
  seq.lastInsertAt = start;
  // The child remains in roots_ until the next FreeKilled, so every loop over roots_ has to check
  // parent.
  child.parent = &seq;
  child.playing = false;
  SequenceItem item{start + child.delay, &child, {}};
  seq.duration = std::max(seq.duration, item.at + child.TotalDuration());
  // Items stay sorted by time, and upper_bound puts equal times in the order they were added.
  auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), item.at,
                              [](double t, const SequenceItem& i) { return t < i.at; });
  seq.items.insert(pos, std::move(item));
}

void TweenManager::AddCallback(TweenNode& seq, std::function<void()> fn, double at) {
  if (!seq.isSequence || !fn) return;
  if (seq.started || seq.parent) {
    Log::Warning("tween: a sequence can only be built before it plays or is nested; callback dropped");
    return;
  }
  SequenceItem item{std::max(0.0, at), nullptr, std::move(fn)};
  // A callback beyond the end lengthens the sequence: at 2 in a sequence of 1, the duration
  // becomes 2. lastInsertAt is left alone, so Join still lines up with the last tween.
  seq.duration = std::max(seq.duration, item.at);
  auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), item.at,
                              [](double t, const SequenceItem& i) { return t < i.at; });
  seq.items.insert(pos, std::move(item));
}

void TweenManager::AddInterval(TweenNode& seq, double seconds, bool prepend) {
  if (!seq.isSequence || seconds <= 0) return;
  if (seq.started || seq.parent) {
    Log::Warning("tween: a sequence can only be built before it plays or is nested; interval dropped");
    return;
  }
  if (prepend) {
    // All items move by the same amount, so the order holds: 0 and 0.5 become 1 and 1.5 for an
    // interval of 1.
    for (auto& item : seq.items) item.at += seconds;
    seq.lastInsertAt += seconds;
  }
  seq.duration += seconds;
}

void TweenManager::PauseAll() {
  for (TweenNode* n : roots_) {
    if (n->killed || n->parent || !n->playing || n->complete) continue;
    n->playing = false;
    n->pausedByAll = true;
  }
}

void TweenManager::PlayAll() {
  for (TweenNode* n : roots_)
    if (!n->killed && !n->parent && n->pausedByAll) Play(*n);
}

void TweenManager::KillAll(bool complete) {
  // Completing runs callbacks that may add to roots_, so the loop uses a copy; tweens made by
  // those callbacks are not killed.
  const std::vector<TweenNode*> snapshot = roots_;
  for (TweenNode* n : snapshot)
    if (!n->killed && !n->parent) Kill(*n, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Null would otherwise match tweens that have no target or no link.
  if (!target) return 0;
  int count = 0;
  const std::vector<TweenNode*> snapshot = roots_;
  for (TweenNode* n : snapshot) {
    if (n->killed || n->parent || (n->target != target && n->link != target)) continue;
    Kill(*n, complete);
    ++count;
  }
  return count;
}

int TweenManager::CompleteTarget(const void* target) {
  if (!target) return 0;
  int count = 0;
  const std::vector<TweenNode*> snapshot = roots_;
  for (TweenNode* n : snapshot) {
    // Finished tweens kept by SetAutoKill(false) are skipped and not counted.
    if (n->killed || n->parent || n->complete || (n->target != target && n->link != target)) continue;
    Complete(*n);
    ++count;
  }
  return count;
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  return std::any_of(roots_.begin(), roots_.end(), [&](const TweenNode* n) {
    return !n->killed && !n->parent && n->playing && !n->complete && (n->target == target || n->link == target);
  });
}

void TweenManager::KillLinked(const GameObject* object) {
  if (!object) return;
  // Searches nodes_ rather than roots_ to reach tweens inside sequences too; the sequence itself
  // lives on unless it has the same link. MarkKilled runs no callbacks, so nodes_ cannot grow
  // during the loop.
  for (auto& n : nodes_)
    if (n->id.serial != 0 && !n->killed && n->link == object) MarkKilled(*n);
}

int TweenManager::liveCount() const {
  // Tweens inside sequences count as well; killed ones drop out at once, before their slot is
  // freed.
  return static_cast<int>(
      std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) { return n->id.serial != 0 && !n->killed; }));
}

}  // namespace engine
