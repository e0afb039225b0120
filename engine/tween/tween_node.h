#pragma once
// The record behind a Tween or Sequence handle. Only the tween module uses it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenNode;

struct SequenceItem {
  double at = 0;                   // start on the sequence's timeline (a tween's delay included)
  TweenNode* tween = nullptr;      // either a tween or sequence ...
  std::function<void()> callback;  // ... or a callback
};

struct TweenNode {
  TweenId id;
  bool isSequence = false;
  TweenNode* parent = nullptr;  // the sequence holding it

  // Settings.
  double duration = 0;  // one loop; for a sequence the end of its last item
  double delay = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  bool autoKill = true;
  bool relative = false;
  bool from = false;
  TimeMode timeMode = TimeMode::Scaled;
  const void* target = nullptr;
  GameObject* link = nullptr;
  std::function<void()> onStart, onUpdate, onComplete;
  std::unique_ptr<TweenValue> value;  // a tween's value
  std::vector<SequenceItem> items;    // a sequence's timeline, ordered by start
  double lastInsertAt = 0;            // where Join places the next tween

  // State.
  bool killed = false;
  bool playing = false;
  bool started = false;  // start values read, OnStart ran
  bool complete = false;
  bool pausedByAll = false;
  bool fresh = true;   // began to play since the last tick
  long playFrame = 0;  // the frame in which it began to play
  double delayElapsed = 0;
  double elapsed = 0;   // over all loops, without the delay
  double shown = 0;     // sequences: eased position within the loop last rendered
  bool atStart = true;  // sequences: callbacks at position 0 still due
  unsigned epoch = 0;   // changes on every outside jump (restart, rewind, complete, kill)

  double TotalDuration() const { return loops < 0 ? -1 : duration * loops; }
};

}  // namespace engine
