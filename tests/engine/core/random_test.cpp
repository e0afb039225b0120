/*
 * Checks the seeded random source: one seed must give one sequence, and ranges must respect their
 * ends. The generator is shared through static calls, so each test seeds it before drawing.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

using namespace engine;

namespace {

std::vector<float> Draws() {
  std::vector<float> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::Range(-150.0f, 50.0f));
  }
  return out;
}

TEST(Random, ASeedRepeatsEveryDraw) {
  Random::Seed(42);
  const std::vector<float> first = Draws();
  Random::Seed(42);
  EXPECT_EQ(Draws(), first);
  Random::Seed(43);
  EXPECT_NE(Draws(), first);
}

TEST(Random, RangesKeepTheirEnds) {
  Random::Seed(7);
  std::array<int, 5> counts{};
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 30000; ++i) {
    const int n = Random::Range(1, 4);  // 1, 2 or 3
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 3);
    ++counts[n];
    const float f = Random::Range(-150.0f, 50.0f);
    ASSERT_GE(f, -150.0f);
    ASSERT_LE(f, 50.0f);
    low = std::min(low, f);
    high = std::max(high, f);
  }
  // Each value expects 30000 / 3 = 10000 hits with a standard deviation of about 82, so 400 leaves
  // nearly five deviations.
  for (int n = 1; n <= 3; ++n) EXPECT_NEAR(counts[n], 10000, 400) << n;
  EXPECT_LT(low, -149.9f);
  EXPECT_GT(high, 49.9f);

  EXPECT_EQ(Random::Range(5, 5), 5);  // empty ranges give their start
  EXPECT_EQ(Random::Range(5, 3), 5);
  // The width of this range does not fit in an int, so a plain int subtraction would overflow.
  for (int i = 0; i < 100; ++i) {
    const int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
