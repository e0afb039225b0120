// A pending service answer tells a still game when to wake, and arrives after a sleep of that long.
#include "services/completion_queue.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

TEST(CompletionQueue, APendingAnswerSaysWhenAndArrivesAfterTheSkippedTime) {
  engine::World world;
  world.Step(0.5f);
  EXPECT_EQ(world.NextFrameIn(), engine::kNoFrameNeeded);
  int answered = 0;
  services::PostCompletion(3, [&] { ++answered; });
  services::PostCompletion(5, [&] { ++answered; });
  EXPECT_NEAR(world.NextFrameIn(), 3, 1e-6) << "the earliest answer";

  world.Skip(3);
  world.Step(1.0f / 30);
  EXPECT_EQ(answered, 1);
  EXPECT_NEAR(world.NextFrameIn(), 2 - 1.0 / 30, 1e-5);
  world.Skip(world.NextFrameIn());
  world.Step(1.0f / 30);
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(world.NextFrameIn(), engine::kNoFrameNeeded);
}

}  // namespace
