#pragma once
// Internal to engine/core: the per-component timed steps (Invoke, InvokeRepeating) of a world.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class TimedSteps {
 public:
  // interval <= 0 makes a one-shot step; an ambient step is held while the world rests.
  void Add(Component* owner, std::string_view operation, double due, float interval, std::function<void()> fn,
           bool ambient = false);
  void Cancel(const Component* owner);
  void Cancel(const Component* owner, std::string_view operation);
  bool Pending(const Component* owner, std::string_view operation) const;
  bool Pending(const Component* owner) const;

  // Runs the steps due at `now` in due order. Only steps that existed before the call fire, and a
  // repeating step fires at most once per call, so a handler that schedules with no delay waits
  // for the next frame. Steps whose owner fails `alive` are dropped. While `resting`, ambient
  // steps wait, however overdue.
  void RunDue(double now, bool resting, const std::function<bool(const Component*)>& alive);
  // The earliest due time among the steps that would run (ambient ones only when not resting);
  // infinity when there is none.
  double NextDue(bool resting) const;
  // Ambient steps come due later by seconds (their clock stood still).
  void DelayAmbient(double seconds);

 private:
  struct Step {
    Component* owner;
    std::string operation;
    double due;
    float interval;
    std::function<void()> fn;
    uint64_t id;
    bool ambient = false;
    bool cancelled = false;
  };
  void Compact();

  std::vector<Step> steps_;
  uint64_t nextId_ = 1;
  bool running_ = false;
};

}  // namespace engine
