#pragma once
// Moving a tween or sequence to a position on its timeline, with its values and callbacks.
#include "engine/tween/tween_node.h"

namespace engine {

// Tolerance for reaching an end: frame times summed in floating point fall a hair short.
inline constexpr double kTweenEpsilon = 1e-5;

// The root being played and its epoch when playback began. A callback that kills, restarts,
// rewinds or completes the root breaks the guard, and playback stops at once.
struct PlaybackGuard {
  TweenNode* root;
  unsigned epoch;
  bool Broken() const { return root->killed || root->epoch != epoch; }
};

// Moves n to `elapsed` (over all loops, without the delay). fire: run callbacks met on the
// way. Returns false when the guard broke.
bool GotoNode(TweenNode& n, double elapsed, bool fire, const PlaybackGuard& guard);

}  // namespace engine
