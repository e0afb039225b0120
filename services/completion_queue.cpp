/*
 * Keeps callbacks until their due time on the unscaled clock and runs them from Tick, or
 * regardless of time from DeliverAll. Both move the callbacks out of items_ before running them,
 * because a callback may call Post and grow that vector.
 */
#include "services/completion_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace services {

void CompletionQueue::Post(float delaySeconds, std::function<void()> completion) {
  // A negative delay counts as 0.
  items_.push_back(
      {engine::Time::unscaledTime() + std::max(delaySeconds, 0.0f), nextSequence_++, std::move(completion)});
}

void CompletionQueue::Tick() {
  const double now = engine::Time::unscaledTime();
  // Completions posted while these run wait for a later frame.
  std::vector<Item> due;
  auto split = std::stable_partition(items_.begin(), items_.end(), [&](const Item& item) { return item.due > now; });
  std::move(split, items_.end(), std::back_inserter(due));
  items_.erase(split, items_.end());
  // With now at 5.0, an item due at 4.9 runs before one due at 5.0, even if it was posted later;
  // equal times keep posting order.
  std::sort(due.begin(), due.end(),
            [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
  for (Item& item : due) item.run();
}

double CompletionQueue::NextFrameIn() const {
  double next = engine::kNoFrameNeeded;
  for (const Item& item : items_) next = std::min(next, item.due - engine::Time::unscaledTime());
  return next;
}

void CompletionQueue::DeliverAll() {
  constexpr int kRounds = 8;  // open, commit, read: chains are short; a loop must not hang the exit
  // Each round runs what the round before it posted; after eight, leftovers stay queued and do not
  // run.
  for (int round = 0; round < kRounds && !items_.empty(); ++round) {
    std::vector<Item> due = std::move(items_);
    items_.clear();
    // Due times are ignored here: an item posted first with a 2 s delay runs before one posted
    // second with none.
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.sequence < b.sequence; });
    for (Item& item : due) item.run();
  }
}

void PostCompletion(float delaySeconds, std::function<void()> completion) {
  if (!engine::World::HasCurrent()) {
    engine::Log::Warning("service completion dropped: no world is running");
    return;
  }
  engine::World::Current().Get<CompletionQueue>().Post(delaySeconds, std::move(completion));
}

}  // namespace services
