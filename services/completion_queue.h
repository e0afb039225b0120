#pragma once
// Completions of the outside services, delivered on the main loop: each runs in the first frame at
// which its delay (unscaled game seconds) has passed, never inside the call that requested it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/world.h"

namespace services {

class CompletionQueue : public engine::System {
 public:
  int order() const override { return 50; }  // after the components' Update, with the other services
  void Tick() override;
  double NextFrameIn() const override;  // until the earliest completion is due
  void Post(float delaySeconds, std::function<void()> completion);
  // When the program ends: every pending completion at once, whatever its delay, and those they
  // post in turn (a commit after its open), so an upload just asked for still lands.
  void DeliverAll();
  size_t pending() const { return items_.size(); }

 private:
  struct Item {
    double due;
    uint64_t sequence;
    std::function<void()> run;
  };
  std::vector<Item> items_;
  uint64_t nextSequence_ = 0;
};

// Posts to the current world's queue; without a running world the completion never comes.
void PostCompletion(float delaySeconds, std::function<void()> completion);

}  // namespace services
