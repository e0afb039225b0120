/*
 * Plays frames by hand through MaySleep, calling Slept after each permitted sleep, to show that
 * two still frames in a row are needed each time.
 */
#include "app/still_frames.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

TEST(StillFrames, SleepsAfterTwoStillFramesCountedAfreshAfterEverySleepOrChange) {
  app::StillFrames still;
  EXPECT_FALSE(still.MaySleep(false, engine::kNoFrameNeeded));
  EXPECT_TRUE(still.MaySleep(false, engine::kNoFrameNeeded));
  still.Slept();
  EXPECT_FALSE(still.MaySleep(false, 2.5)) << "the frame that woke up";
  EXPECT_TRUE(still.MaySleep(false, 2.5));
  still.Slept();
  struct Frame {
    bool drew;
    double next;
  };
  // Each busy frame follows one still frame, so it has to wipe a count already begun.
  for (Frame busy : {Frame{true, engine::kNoFrameNeeded}, Frame{false, 0}}) {
    EXPECT_FALSE(still.MaySleep(false, 1));
    EXPECT_FALSE(still.MaySleep(busy.drew, busy.next)) << "a drawn frame, or one that needs the next";
    EXPECT_FALSE(still.MaySleep(false, 1));
    EXPECT_TRUE(still.MaySleep(false, 1));
    still.Slept();
  }
}

}  // namespace
