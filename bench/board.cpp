// The board's two heaviest steps on a 20 x 20 puzzle: one 20-cell fill run with automatic
// crossing, and a puzzle start that resumes a saved play state.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/board_world.h"
#include "engine/core/log.h"
#include "engine/gfx/picture.h"
#include "engine/platform/player_prefs.h"
#include "game/play/play_screen.h"

namespace {

// The board with its managers, showing a 20 x 20 puzzle whose top row is all picture and whose
// even columns hold nothing else, so filling the row completes it and ten columns.
struct BoardBench {
  engine::World world;
  engine::LogCapture quiet;
  PlayScreen* board = nullptr;

  BoardBench() {
    benchboard::LoadBoardScene(world, {});
    // After the load: a new player's starting values would put them back.
    engine::PlayerPrefs::SetInt("iCheckError", 0);
    engine::PlayerPrefs::SetInt("iAutoX", 1);
    Picross::Stage stage;
    stage.index = 2;
    stage.iClearIdx = 5;
    std::vector<std::vector<int>> cells(20, std::vector<int>(20, 0));
    for (int r = 0; r < 20; ++r)
      for (int c = 0; c < 20; ++c) cells[r][c] = r == 0 || (c % 2 == 1 && r % 3 != 1);
    benchboard::UseStage(stage, cells, engine::Color{0.8f, 0.4f, 0.2f, 1}, 5);
    benchboard::ShowBoard(world);
  }

  void SelectTopRow() {
    board->iStartX = 1;
    board->iStartY = 1;
    board->iMoveX = 20;
    board->iMoveY = 1;
    board->PlaceSelection({0, 0}, {20.0f * board->iCellSize, static_cast<float>(board->iCellSize)});
  }
};

void BM_ChangeDataUpRun20(benchmark::State& state) {
  BoardBench bench;
  bench.board = engine::World::Current().FindByPath("Screen/UIResolution/PlayScreen")->GetComponent<PlayScreen>();
  PlayScreen& board = *bench.board;
  for (auto _ : state) {
    state.PauseTiming();
    board.ResetGame();
    bench.SelectTopRow();
    bench.world.Step(1.0f / 30);  // frames pass between two actions
    state.ResumeTiming();
    board.ChangeDataUp();
    state.PauseTiming();
    if (board.history.aBack.size() != 1 || board.history.aBack[0].aInfo.size() != 20 + 10 * 12)
      state.SkipWithError("unexpected edit");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChangeDataUpRun20)->Unit(benchmark::kMicrosecond);

void BM_StartGame20(benchmark::State& state) {
  BoardBench bench;
  bench.board = engine::World::Current().FindByPath("Screen/UIResolution/PlayScreen")->GetComponent<PlayScreen>();
  PlayScreen& board = *bench.board;
  // A half-played board, saved.
  for (int r = 0; r < 20; r += 2) {
    board.iStartX = 1, board.iStartY = r + 1, board.iMoveX = 20, board.iMoveY = r + 1;
    board.PlaceSelection({0, -r * 24.0f}, {480, 24});
    board.ChangeDataUp();
  }
  if (engine::PlayerPrefs::GetString("sSaveData_5").empty()) state.SkipWithError("nothing saved");
  for (auto _ : state) {
    state.PauseTiming();
    bench.world.Step(1.0f / 30);
    state.ResumeTiming();
    board.StartGame();
  }
}
BENCHMARK(BM_StartGame20)->Unit(benchmark::kMicrosecond);

}  // namespace
