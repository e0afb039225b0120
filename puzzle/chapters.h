#pragma once
// How many chapters the game has: the game, the content tools and the stored content layouts agree on it.

namespace puzzle {

constexpr int kChapterCount = 10;

}  // namespace puzzle
