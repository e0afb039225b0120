// Whole frames of the real game (splash, main scene, a 20 x 20 puzzle opened as --play does),
// drawn by the software renderer in an offscreen window:
//   BM_GameIdleBoard20  nothing changes: world step and drawing (a window does not run these
//                       frames: `sleeps` is 1 when the world says it needs none)
//   BM_GameDragBoard20  right-button drags along a row, one cell a frame, let go at each end: one
//                       sweep crosses the row's cells, the next one clears them again
//   BM_GameFrameBig     the same drags in a 1080 x 1920 window
//   BM_GameDragBoard20Cold  the same drags with the caches emptied before every frame, as a
//                       window finds them after sleeping while other programs ran (its step_ms and
//                       draw_ms leave the emptying out)
// and, on the same board, the draw list alone with nothing changing:
//   BM_GameKeptListBoard20   the runtime's kept list brought up to date
//   BM_GameKeptListBoard20Cold  the same with the caches emptied before every update
//   BM_GameKeptListRebuiltBoard20(Cold)  the kept list made whole again, as after an object is
//                            shown or hidden (with the caches emptied before each update)
//   BM_GameBuiltListBoard20  the list built afresh, as every frame did before it was kept
// and one hit test without a frame:
//   BM_GameRaycastBesideBoard20  on row 13's left clues, which take no pointer, so the test passes
//                       everything drawn above them, the board's cells too
//   BM_GameRaycastOnBoard20  on a cell of the drag's row, as every move of a drag asks; Cold with
//                       the caches emptied before every test (the emptying left out)
// and the frame's layout pass alone on the still board:
//   BM_GameLayoutBoard20, BM_GameLayoutBoard20Cold
// Counters: step_ms and draw_ms per frame, rss_MB of the process with the board up.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/options.h"
#include "bench/offscreen_game.h"
#include "engine/ui/canvas.h"
#include "engine/core/game_object.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_input.h"

namespace {

// A player at chapter 8, whose first puzzle is 20 x 20.
constexpr const char* kPlayerAtChapter8 = R"({"int": {"iChapter": 8, "iAutoX": 1, "iCheckError": 1, "iBColor": 0,
    "iBgm": 1, "iSound": 1, "iGameNum": 0, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 1, "iPopHow2": 1,
    "iPopHow3": 1}, "string": {"sClearInfo": ""}})";

app::Options PlayChapter8() {
  app::Options options;
  options.play = app::PlayTarget{8, 1, 1};
  return options;
}

struct GameOnScreen : bench::OffscreenGame {
  bool ok = false;

  explicit GameOnScreen(int width = 480, int height = 780)
      : OffscreenGame("bench", kPlayerAtChapter8, PlayChapter8(), width, height) {
    if (!started) return;
    // Past the logo and the title's entrance, with the puzzle up and its animations over.
    Frames(30 * 12);
    ok = world->FindByPath("Screen/UIResolution/PlayScreen") != nullptr;
    ResetTiming();
  }

  void Frame() { Frames(1); }

  // A design point (top-left origin) at the middle of the board's row 11, cell 0..19 (the board
  // spans x 224..714, y 408..898).
  static engine::Vec2 RowCell(int cell) {
    return engine::Canvas::DesignPointToCanvas({236.25f + 24.5f * static_cast<float>(cell), 689.75f});
  }
};

// Writes over more memory than the caches hold.
void EmptyCaches() {
  static std::vector<char> other(64 << 20);
  for (size_t i = 0; i < other.size(); i += 64) ++other[i];
  benchmark::ClobberMemory();
}

// A right press on a crossed cell clears the run it starts, on an empty one crosses it: each sweep
// (after the first) turns the whole row over when it is let go.
void Drag(benchmark::State& state, GameOnScreen& game, bool cold = false) {
  auto& input = game.world->Get<engine::PointerInput>();
  constexpr int kFirst = 1, kLast = 19, kSweep = kLast - kFirst;
  input.PointerDown(GameOnScreen::RowCell(kFirst), engine::PointerButton::Right);
  game.Frame();
  game.ResetTiming();
  int step = 0;
  for (auto _ : state) {
    int phase = ++step % (2 * kSweep);
    int cell = phase <= kSweep ? kFirst + phase : kLast - (phase - kSweep);
    input.PointerMove(GameOnScreen::RowCell(cell));
    if (cell == kFirst || cell == kLast) {  // the end of a sweep: its cells change
      input.PointerUp(GameOnScreen::RowCell(cell));
      input.PointerDown(GameOnScreen::RowCell(cell), engine::PointerButton::Right);
    }
    if (cold) EmptyCaches();
    game.Frame();
  }
  input.PointerUp(GameOnScreen::RowCell(kFirst));
  game.Report(state);
}

void BM_GameIdleBoard20(benchmark::State& state) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  for (auto _ : state) game.Frame();
  game.Report(state);
  state.counters["sleeps"] = game.world->NextFrameIn() > 0 ? 1 : 0;
}
BENCHMARK(BM_GameIdleBoard20)->Unit(benchmark::kMicrosecond);

void BM_GameDragBoard20(benchmark::State& state) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  Drag(state, game);
}
BENCHMARK(BM_GameDragBoard20)->Unit(benchmark::kMillisecond);

void BM_GameDragBoard20Cold(benchmark::State& state) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  Drag(state, game, true);
}
BENCHMARK(BM_GameDragBoard20Cold)->Unit(benchmark::kMillisecond);

void BM_GameFrameBig(benchmark::State& state) {
  GameOnScreen game(1080, 1920);
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  Drag(state, game);
}
BENCHMARK(BM_GameFrameBig)->Unit(benchmark::kMillisecond);

// Runs f once per iteration, timed; with cold, the caches are emptied before each run, untimed
// (a few hundred such runs give a steady figure: the emptying takes milliseconds).
template <class F>
void Timed(benchmark::State& state, bool cold, F f) {
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      EmptyCaches();
      state.ResumeTiming();
    }
    f();
  }
}

void KeptList(benchmark::State& state, bool cold) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  engine::DrawListBuilder builder;
  engine::DrawList list;
  builder.Update(*game.world, list);
  Timed(state, cold, [&] { builder.Update(*game.world, list); });
  state.counters["items"] = static_cast<double>(list.items.size());
}
void BM_GameKeptListBoard20(benchmark::State& state) { KeptList(state, false); }
void BM_GameKeptListBoard20Cold(benchmark::State& state) { KeptList(state, true); }
BENCHMARK(BM_GameKeptListBoard20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameKeptListBoard20Cold)->Unit(benchmark::kMicrosecond);

// An object shown and hidden again on every update, so each one makes the whole list again.
void KeptListRebuilt(benchmark::State& state, bool cold) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  engine::GameObject* probe = engine::GameObject::Create("Probe", game.world->FindByPath("Screen/UIResolution/PlayScreen"));
  probe->AddComponent<engine::Image>();
  engine::DrawListBuilder builder;
  engine::DrawList list;
  builder.Update(*game.world, list);
  for (auto _ : state) {
    state.PauseTiming();
    probe->SetActive(!probe->activeSelf());
    if (cold) EmptyCaches();
    state.ResumeTiming();
    builder.Update(*game.world, list);
  }
  state.counters["items"] = static_cast<double>(list.items.size());
}

void BM_GameKeptListRebuiltBoard20(benchmark::State& state) { KeptListRebuilt(state, false); }
BENCHMARK(BM_GameKeptListRebuiltBoard20)->Unit(benchmark::kMicrosecond);

void BM_GameKeptListRebuiltBoard20Cold(benchmark::State& state) { KeptListRebuilt(state, true); }
BENCHMARK(BM_GameKeptListRebuiltBoard20Cold)->Unit(benchmark::kMicrosecond);

void BM_GameBuiltListBoard20(benchmark::State& state) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  engine::DrawList list;
  for (auto _ : state) engine::BuildDrawList(*game.world, list);
  state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_GameBuiltListBoard20)->Unit(benchmark::kMicrosecond);

void BM_GameRaycastBesideBoard20(benchmark::State& state) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  auto& input = game.world->Get<engine::PointerInput>();
  engine::Vec2 clues = engine::Canvas::DesignPointToCanvas({50, 700});
  for (auto _ : state) benchmark::DoNotOptimize(input.Raycast(clues));
}
BENCHMARK(BM_GameRaycastBesideBoard20)->Unit(benchmark::kMicrosecond);

void RaycastOnBoard(benchmark::State& state, bool cold) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  auto& input = game.world->Get<engine::PointerInput>();
  engine::Vec2 cell = GameOnScreen::RowCell(7);
  Timed(state, cold, [&] { benchmark::DoNotOptimize(input.Raycast(cell)); });
}
void BM_GameRaycastOnBoard20(benchmark::State& state) { RaycastOnBoard(state, false); }
void BM_GameRaycastOnBoard20Cold(benchmark::State& state) { RaycastOnBoard(state, true); }
BENCHMARK(BM_GameRaycastOnBoard20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameRaycastOnBoard20Cold)->Unit(benchmark::kMicrosecond)->Iterations(500);

void LayoutBoard(benchmark::State& state, bool cold) {
  GameOnScreen game;
  if (!game.ok) return state.SkipWithError("the game did not reach the board");
  auto& layout = game.world->Get<engine::LayoutSystem>();
  Timed(state, cold, [&] { layout.ApplyAll(); });
}
void BM_GameLayoutBoard20(benchmark::State& state) { LayoutBoard(state, false); }
void BM_GameLayoutBoard20Cold(benchmark::State& state) { LayoutBoard(state, true); }
BENCHMARK(BM_GameLayoutBoard20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameLayoutBoard20Cold)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
