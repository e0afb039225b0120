/*
 * Keeps a list of delayed and repeating calls, each tied to an owner, and runs those that are due.
 * Steps may be added or cancelled from inside a running step: RunDue first notes the ids that are
 * due, then looks each one up again before its call. Cancelling only marks an entry, and Compact
 * removes the marked ones when no run is under way.
 */
#include "engine/core/timed_steps.h"

#include <algorithm>
#include <limits>

namespace engine {

void TimedSteps::Add(Component* owner, std::string_view operation, double due, float interval, std::function<void()> fn,
                     bool ambient) {
  // Ids rise in the order of adding, which settles the order of steps due at the same time.
  steps_.push_back({owner, std::string(operation), due, interval, std::move(fn), nextId_++, ambient});
}

void TimedSteps::Cancel(const Component* owner) {
  for (Step& s : steps_)
    if (s.owner == owner) s.cancelled = true;
  Compact();
}

void TimedSteps::Cancel(const Component* owner, std::string_view operation) {
  for (Step& s : steps_)
    if (s.owner == owner && s.operation == operation) s.cancelled = true;
  Compact();
}

bool TimedSteps::Pending(const Component* owner, std::string_view operation) const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [&](const Step& s) { return !s.cancelled && s.owner == owner && s.operation == operation; });
}

bool TimedSteps::Pending(const Component* owner) const {
  return std::any_of(steps_.begin(), steps_.end(), [&](const Step& s) { return !s.cancelled && s.owner == owner; });
}

void TimedSteps::Compact() {
  // While RunDue walks the list, cancelled entries stay in place and are swept afterwards.
  if (running_) return;
  std::erase_if(steps_, [](const Step& s) { return s.cancelled; });
}

double TimedSteps::NextDue(bool resting) const {
  // Infinity is the answer when nothing is waiting, or when only ambient steps are and resting
  // leaves them out.
  double next = std::numeric_limits<double>::infinity();
  for (const Step& s : steps_)
    if (!s.cancelled && !(resting && s.ambient)) next = std::min(next, s.due);
  return next;
}

void TimedSteps::DelayAmbient(double seconds) {
  // With a delay of 2, an ambient step due at 5 moves to 7; the others keep their times.
  for (Step& s : steps_)
    if (s.ambient) s.due += seconds;
}

void TimedSteps::RunDue(double now, bool resting, const std::function<bool(const Component*)>& alive) {
  struct Due {
    double due;
    uint64_t id;
  };
  // Fixed before the first call, so a step added by a handler waits for the next RunDue even if it
  // is already due.
  std::vector<Due> due;
  for (Step& s : steps_) {
    if (s.cancelled) continue;
    if (!alive(s.owner)) {
      s.cancelled = true;
      continue;
    }
    if (s.due <= now && !(resting && s.ambient)) due.push_back({s.due, s.id});
  }
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });

  running_ = true;
  for (const Due& d : due) {
    // Handlers may add steps (the vector may move) or cancel this one, so look it up again.
    auto it = std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.id == d.id; });
    // An earlier handler in this run may have cancelled the step or ended its owner.
    if (it == steps_.end() || it->cancelled || !alive(it->owner)) continue;
    std::function<void()> fn = it->fn;  // the step may be cancelled from inside fn
    // Counted from the due time and not from now, so repeats keep their rhythm: due 1 with
    // interval 0.5 becomes 1.5 even if now is 1.8. That repeat runs in the next call, as a step
    // runs at most once per RunDue.
    if (it->interval > 0)
      it->due += it->interval;
    else
      it->cancelled = true;
    fn();
  }
  // Cleared first, or Compact would return without removing anything.
  running_ = false;
  Compact();
}

}  // namespace engine
