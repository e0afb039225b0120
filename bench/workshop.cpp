// The workshop's live work on the largest puzzles: the full check after a stroke (a fair 20 x 20
// picture, and one line logic cannot finish, which also runs the bounded search), a FIX, and the
// length of a share code in one colour and in six.
#include <benchmark/benchmark.h>

#include <random>

#include "game/workshop/share_code.h"
#include "puzzle/fair_fix.h"
#include "puzzle/fairness.h"

namespace {

// The n-th random 20 x 20 picture, with two cells in five filled, that line logic cannot finish.
puzzle::PuzzleGrid UnfairPicture(int n) {
  std::mt19937 random(28);
  std::bernoulli_distribution filled(0.4);
  for (;;) {
    puzzle::PuzzleGrid grid(20, 20);
    for (auto& cell : grid.cells) cell = filled(random);
    if (!puzzle::CheckFairness(grid, false).Fair() && n-- == 0) return grid;
  }
}

void BM_WorkshopCheckFair20(benchmark::State& state) {
  const puzzle::PuzzleGrid fair = puzzle::FindFairFix(UnfairPicture(0)).fixed;
  for (auto _ : state) benchmark::DoNotOptimize(puzzle::CheckFairness(fair));
}
BENCHMARK(BM_WorkshopCheckFair20)->Unit(benchmark::kMillisecond);

void BM_WorkshopCheckUnfair20(benchmark::State& state) {
  const puzzle::PuzzleGrid picture = UnfairPicture(0);
  for (auto _ : state) benchmark::DoNotOptimize(puzzle::CheckFairness(picture));
  state.counters["open"] = static_cast<double>(puzzle::CheckFairness(picture).unsettled.size());
}
BENCHMARK(BM_WorkshopCheckUnfair20)->Unit(benchmark::kMillisecond);

void BM_WorkshopFix20(benchmark::State& state) {
  const puzzle::PuzzleGrid picture = UnfairPicture(static_cast<int>(state.range(0)));
  size_t changed = 0;
  for (auto _ : state) changed = puzzle::FindFairFix(picture).changed.size();
  state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_WorkshopFix20)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WorkshopShareCode20(benchmark::State& state) {
  const int colours = static_cast<int>(state.range(0));
  std::mt19937 random(5);
  std::vector<engine::Color32> palette = workshop::DefaultPalette();
  palette.resize(colours);
  workshop::WorkshopPuzzle puzzle = workshop::WorkshopPuzzle::Blank(20, palette);
  puzzle.name = "my heart";
  std::uniform_int_distribution<int> cell(0, colours);
  for (auto& c : puzzle.cells) c = static_cast<uint8_t>(cell(random));
  std::string code;
  for (auto _ : state) benchmark::DoNotOptimize(code = workshop::EncodeShareCode(puzzle));
  state.counters["chars"] = static_cast<double>(code.size());
}
BENCHMARK(BM_WorkshopShareCode20)->Arg(1)->Arg(6);

}  // namespace
