/*
 * Turns calls on tween and sequence handles into work on the node behind them. A handle holds just
 * an id, which each call looks up again in the current world's manager; a failed lookup makes the
 * call do nothing. Settings and callbacks are written straight into the node, while playback
 * changes and sequence building go through the manager, which keeps its lists and timelines
 * consistent. The free functions at the end reach the manager without a handle: those that create
 * tweens or hold defaults use Manager(), the bulk controls use Existing().
 */
#include "engine/tween/tween.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_link.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_node.h"

namespace engine {
namespace {

// Timing settings of a tween inside a sequence were used to place it there.
bool Placed(const TweenNode& n, const char* what) {
  // Add has already used the delay for the item's start time and the loops for the sequence's
  // duration, so a later change would leave the timeline out of step with the tween.
  if (!n.parent) return false;
  Log::Warning(std::string("tween: ") + what + " is ignored on a tween inside a sequence");
  return true;
}

TweenManager& Manager() { return TweenManager::Current(); }

// The manager if one exists: control calls never create one (nor need a world).
TweenManager* Existing() { return World::HasCurrent() ? World::Current().TryGet<TweenManager>() : nullptr; }

}  // namespace

// Do not keep the pointer across frames: the manager reuses a killed node's slot for another
// tween, and only the id's serial tells the two apart.
TweenNode* TweenBase::node() const { return TweenManager::Find(id_); }

bool TweenBase::IsActive() const { return node() != nullptr; }
bool TweenBase::IsPlaying() const {
  const TweenNode* n = node();
  if (!n) return false;
  // Add clears playing on every child, so only the flag of the outermost sequence counts. The last
  // check is on the node itself: a finished child reports false while its sequence still runs.
  for (const TweenNode* p = n; p; p = p->parent)
    if (!p->playing && !p->parent) return false;
  return !n->complete;
}
bool TweenBase::IsComplete() const {
  const TweenNode* n = node();
  return n && n->complete;
}
float TweenBase::Duration() const {
  const TweenNode* n = node();
  return n ? static_cast<float>(n->duration) : 0;
}
float TweenBase::Elapsed() const {
  const TweenNode* n = node();
  return n ? static_cast<float>(n->elapsed) : 0;
}

void TweenBase::DoPlay() const {
  if (TweenNode* n = node()) Manager().Play(*n);
}
void TweenBase::DoPause() const {
  if (TweenNode* n = node()) Manager().Pause(*n);
}
void TweenBase::DoRestart() const {
  if (TweenNode* n = node()) Manager().Restart(*n);
}
void TweenBase::DoRewind() const {
  if (TweenNode* n = node()) Manager().Rewind(*n);
}
void TweenBase::DoComplete() const {
  if (TweenNode* n = node()) Manager().Complete(*n);
}
void TweenBase::DoKill(bool complete) const {
  if (TweenNode* n = node()) Manager().Kill(*n, complete);
}

void TweenBase::DoSetDelay(float seconds) const {
  TweenNode* n = node();
  // A negative delay becomes 0.
  if (n && !Placed(*n, "SetDelay")) n->delay = seconds > 0 ? seconds : 0;
}
void TweenBase::DoSetEase(Ease ease) const {
  // No Placed check here: the ease plays no part in where a sequence puts the tween.
  if (TweenNode* n = node()) n->ease = ease;
}
void TweenBase::DoSetLoops(int loops, LoopType type) const {
  TweenNode* n = node();
  if (!n || Placed(*n, "SetLoops")) return;
  // Any negative count means endless and 0 means one play: -5 becomes -1, 0 becomes 1, 3 stays 3.
  n->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
  n->loopType = type;
}
void TweenBase::DoSetAutoKill(bool autoKill) const {
  if (TweenNode* n = node()) n->autoKill = autoKill;
}
void TweenBase::DoSetUpdate(TimeMode mode) const {
  if (TweenNode* n = node()) n->timeMode = mode;
}
void TweenBase::DoSetTarget(const void* target) const {
  if (TweenNode* n = node()) n->target = target;
}
void TweenBase::DoSetLink(GameObject* object) const {
  if (TweenNode* n = node()) {
    // A tween has one link, so a second call replaces the first and the earlier object's
    // destruction no longer kills it. Null just removes the link.
    n->link = object;
    WatchForDestroy(object);
  }
}
void TweenBase::DoOnStart(std::function<void()> fn) const {
  if (TweenNode* n = node()) n->onStart = std::move(fn);
}
void TweenBase::DoOnUpdate(std::function<void()> fn) const {
  if (TweenNode* n = node()) n->onUpdate = std::move(fn);
}
void TweenBase::DoOnComplete(std::function<void()> fn) const {
  if (TweenNode* n = node()) n->onComplete = std::move(fn);
}

const Tween& Tween::SetRelative(bool relative) const {
  TweenNode* n = node();
  if (n && !n->isSequence) {
    if (n->started)
      Log::Warning("tween: SetRelative after the tween started is ignored");
    else
      n->relative = relative;
  }
  return *this;
}

const Tween& Tween::From() const {
  TweenNode* n = node();
  if (n && !n->isSequence) {
    if (n->started)
      Log::Warning("tween: From after the tween started is ignored");
    else
      n->from = true;
  }
  return *this;
}

Sequence Sequence::Create() { return Sequence(Manager().CreateSequence()); }

const Sequence& Sequence::Append(const TweenBase& tween) const {
  TweenNode* seq = node();
  // If either handle is dead nothing is added, and the sequence's duration and Join position stay
  // as they were.
  TweenNode* child = TweenManager::Find(tween.id());
  if (seq && child) Manager().Add(*seq, *child, TweenManager::Placement::Append, 0);
  return *this;
}
const Sequence& Sequence::Join(const TweenBase& tween) const {
  TweenNode* seq = node();
  TweenNode* child = TweenManager::Find(tween.id());
  if (seq && child) Manager().Add(*seq, *child, TweenManager::Placement::Join, 0);
  return *this;
}
const Sequence& Sequence::Insert(float atSeconds, const TweenBase& tween) const {
  TweenNode* seq = node();
  TweenNode* child = TweenManager::Find(tween.id());
  if (seq && child) Manager().Add(*seq, *child, TweenManager::Placement::Insert, atSeconds);
  return *this;
}
const Sequence& Sequence::AppendInterval(float seconds) const {
  if (TweenNode* seq = node()) Manager().AddInterval(*seq, seconds, false);
  return *this;
}
const Sequence& Sequence::PrependInterval(float seconds) const {
  if (TweenNode* seq = node()) Manager().AddInterval(*seq, seconds, true);
  return *this;
}
const Sequence& Sequence::AppendCallback(std::function<void()> fn) const {
  // The callback sits at the current end and adds no length. With a duration of 0.5 it lands at
  // 0.5, and a tween appended next also starts at 0.5, but comes after it in the item order.
  if (TweenNode* seq = node()) Manager().AddCallback(*seq, std::move(fn), seq->duration);
  return *this;
}
const Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) const {
  if (TweenNode* seq = node()) Manager().AddCallback(*seq, std::move(fn), atSeconds);
  return *this;
}

namespace tween {

Tween Custom(std::unique_ptr<TweenValue> value, float duration) {
  return Tween(Manager().CreateTween(std::move(value), duration));
}

void Reserve(int tweens, int sequences) { Manager().Reserve(tweens, sequences); }
void SetDefaultEase(Ease ease) { Manager().SetDefaultEase(ease); }
Ease DefaultEase() { return Manager().defaultEase(); }
void PauseAll() {
  if (TweenManager* m = Existing()) m->PauseAll();
}
void PlayAll() {
  if (TweenManager* m = Existing()) m->PlayAll();
}
void KillAll(bool complete) {
  if (TweenManager* m = Existing()) m->KillAll(complete);
}
int Kill(const void* target, bool complete) {
  TweenManager* m = Existing();
  // Without a manager there are no tweens to match, so the count is 0.
  return m ? m->KillTarget(target, complete) : 0;
}
int Complete(const void* target) {
  TweenManager* m = Existing();
  return m ? m->CompleteTarget(target) : 0;
}
bool IsTweening(const void* target) {
  TweenManager* m = Existing();
  return m && m->IsTweening(target);
}

}  // namespace tween
}  // namespace engine
