#pragma once
// The game's one random source. Seeded from the clock unless Seed() is called (--seed, tests), so
// seeded runs repeat draw for draw on every platform.
#include <cstdint>

namespace engine {

namespace Random {
void Seed(uint64_t seed);
// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Uniform float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// Uniform float in [0, 1].
float Value();
}  // namespace Random

}  // namespace engine
