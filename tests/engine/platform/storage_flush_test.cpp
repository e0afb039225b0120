// Where files persist only when told (the browser), a replace is followed by a flush of the
// store, and only a replace that happened: a failed one has nothing new to keep.
#include "engine/platform/storage_flush.h"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace {

struct CountedFlush {
  CountedFlush() { engine::SetStorageFlush([this] { ++flushes; }); }
  ~CountedFlush() { engine::SetStorageFlush(nullptr); }
  int flushes = 0;
};

TEST(StorageFlush, FollowsEveryReplaceThatHappened) {
  engine::test::TempDir dir;
  CountedFlush counted;
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomically(dir.path() / "a.json", "1", &error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomically(dir.path() / "a.json", "2", &error)) << error;
  EXPECT_EQ(counted.flushes, 2);
  EXPECT_FALSE(engine::WriteFileAtomically(dir.path() / "missing/a.json", "3", &error));
  EXPECT_EQ(counted.flushes, 2) << "a failed replace flushes nothing";
}

}  // namespace
