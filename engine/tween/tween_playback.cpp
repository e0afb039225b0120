#include "engine/tween/tween_playback.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Runs a callback held by a node. The function is copied first: the callback may replace it.
bool Call(const std::function<void()>& fn, const PlaybackGuard& guard) {
  if (!fn) return true;
  auto copy = fn;
  copy();
  return !guard.Broken();
}

// Loop index for a position; a loop owns its end, so the last position shows the end value.
int LoopOf(const TweenNode& n, double elapsed) {
  if (n.duration <= 0 || elapsed <= 0) return 0;
  int loop = static_cast<int>(std::ceil(elapsed / n.duration - kTweenEpsilon)) - 1;
  if (loop < 0) loop = 0;
  if (n.loops > 0 && loop > n.loops - 1) loop = n.loops - 1;
  return loop;
}

// Linear position within the loop, turned round on the backward loops of a yoyo.
double InLoop(const TweenNode& n, double elapsed) {
  if (n.duration <= 0) return 0;
  const int loop = LoopOf(n, elapsed);
  const double local = std::clamp(elapsed - loop * n.duration, 0.0, n.duration);
  return n.loopType == LoopType::Yoyo && loop % 2 == 1 ? n.duration - local : local;
}

double Eased(const TweenNode& n, double local) {
  if (n.duration <= 0) return 0;
  return Evaluate(n.ease, static_cast<float>(local / n.duration)) * n.duration;
}

bool GotoTween(TweenNode& n, double elapsed, bool fire, const PlaybackGuard& guard) {
  if (!n.started) {
    n.started = true;
    // OnStart runs before the start value is read, so it may still set that value.
    if (fire && !Call(n.onStart, guard)) return false;
    n.value->Capture(n.relative, n.from);
  }
  n.elapsed = elapsed;
  const float k = n.duration <= 0 ? 1.0f : Evaluate(n.ease, static_cast<float>(InLoop(n, elapsed) / n.duration));
  n.value->Apply(k);
  return !fire || Call(n.onUpdate, guard);
}

// Puts every tween of the sequence where the timeline position `pos` wants it. Moving
// forward they are visited in start order (a later tween on the same value wins), backward
// in reverse order (the earliest start value wins).
bool RenderChildren(TweenNode& seq, double pos, bool fire, const PlaybackGuard& guard) {
  auto visit = [&](SequenceItem& item) {
    TweenNode* c = item.tween;
    if (!c || c->killed) return true;
    if (!c->started && pos < item.at) return true;  // not reached yet
    const double span = c->TotalDuration();
    double local = std::clamp(pos - item.at, 0.0, span);
    if (span - local <= kTweenEpsilon) local = span;
    if (c->started && local == c->elapsed) return true;
    if (!GotoNode(*c, local, fire, guard)) return false;
    const bool done = local >= span;
    if (!done) {
      c->complete = false;
    } else if (!c->complete) {
      c->complete = true;
      if (fire && !Call(c->onComplete, guard)) return false;
    }
    return true;
  };
  if (pos >= seq.shown) {
    for (auto& item : seq.items)
      if (!visit(item)) return false;
  } else {
    for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it)
      if (!visit(*it)) return false;
  }
  return true;
}

// Moves the sequence within one loop to the eased position `to`, running the callbacks it
// passes (at the moment they are passed, with the tweens before them already in place).
bool Render(TweenNode& seq, double to, bool fire, const PlaybackGuard& guard) {
  const double from = seq.shown;
  const bool forward = to >= from;
  const bool includeFrom = seq.atStart;
  if (forward) seq.atStart = false;
  auto due = [&](const SequenceItem& item) {
    if (!item.callback) return false;
    return forward ? item.at <= to && (item.at > from || (includeFrom && item.at >= from))
                   : item.at >= to && item.at < from;
  };
  if (fire) {
    auto runCallback = [&](SequenceItem& item) {
      if (!due(item)) return true;
      if (!RenderChildren(seq, item.at, fire, guard)) return false;
      seq.shown = item.at;
      return Call(item.callback, guard);
    };
    if (forward) {
      for (auto& item : seq.items)
        if (!runCallback(item)) return false;
    } else {
      for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it)
        if (!runCallback(*it)) return false;
    }
  }
  if (!RenderChildren(seq, to, fire, guard)) return false;
  seq.shown = to;
  return true;
}

bool GotoSequence(TweenNode& n, double elapsed, bool fire, const PlaybackGuard& guard) {
  if (!n.started) {
    n.started = true;
    if (fire && !Call(n.onStart, guard)) return false;
  }
  if (elapsed < n.elapsed) {  // a jump back (rewind): put things back, no callbacks
    if (!Render(n, Eased(n, InLoop(n, elapsed)), false, guard)) return false;
    n.elapsed = elapsed;
    return true;
  }
  for (int loop = LoopOf(n, n.elapsed), last = LoopOf(n, elapsed); loop < last; ++loop) {
    const bool backward = n.loopType == LoopType::Yoyo && loop % 2 == 1;
    if (!Render(n, Eased(n, backward ? 0 : n.duration), fire, guard)) return false;
    if (n.loopType == LoopType::Restart) {
      if (!Render(n, 0, false, guard)) return false;
      n.atStart = true;
    }
    n.elapsed = (loop + 1) * n.duration;
  }
  if (!Render(n, Eased(n, InLoop(n, elapsed)), fire, guard)) return false;
  n.elapsed = elapsed;
  return !fire || Call(n.onUpdate, guard);
}

}  // namespace

bool GotoNode(TweenNode& n, double elapsed, bool fire, const PlaybackGuard& guard) {
  return n.isSequence ? GotoSequence(n, elapsed, fire, guard) : GotoTween(n, elapsed, fire, guard);
}

}  // namespace engine
