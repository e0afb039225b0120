#include "engine/core/random.h"

#include <chrono>

namespace engine {

namespace {

// splitmix64: tiny, fast and the same everywhere, unlike the standard distributions, whose output
// differs between standard libraries.
struct SplitMix64 {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

SplitMix64& Generator() {
  static SplitMix64 generator{static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().state = seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // With 64 random bits the modulo bias is far below anything a game can notice.
  uint64_t pick = Generator().Next() % span;
  return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::Value() { return static_cast<float>(Generator().Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
