// One frame of the clear screen while everything on it moves: the picture shrinking into its
// box, the box's pop, the flowers, the shooting star with its trail, the fades and the bar of a
// big stage. A world step (updates, timed steps, tweens, particles) and the frame's draw list;
// the pixels themselves are the renderer's (BM_RenderFrame). Counter items: draw-list length.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/board_world.h"
#include "engine/core/log.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/picture.h"
#include "engine/ui/draw_list_builder.h"
#include "game/results/complete_screen.h"
#include "services/ad_service.h"
#include "services/house_ads.h"

namespace {

constexpr float kFrame = 1.0f / 30;

void BM_ClearScreenFrame(benchmark::State& state) {
  // No ad may cover the screen half way through.
  services::SetAdService(std::make_shared<services::HouseAds>(services::HouseAdMode::None));
  engine::LogCapture quiet;
  engine::World world;
  benchboard::LoadBoardScene(world, {{"iChapter", 1}});
  // The second of four 20 x 20 pieces of a big stage, its picture everywhere.
  Picross::Stage stage;
  stage.index = 4;
  for (int k = 0; k < 4; ++k) stage.splitInfos.emplace_back(20, 20);
  stage.splitInfos[0].completed = true;
  stage.iSelBigSplit = 1;
  benchboard::UseStage(stage, std::vector<std::vector<int>>(20, std::vector<int>(20, 1)),
                       engine::Color{0.8f, 0.4f, 0.2f, 1}, -1);
  GameManager::Instance()->bClearMode = true;  // opens shown solved
  benchboard::ShowBoard(world);
  auto* complete = world.FindByPath("Screen/UIResolution/CompleteScreen")->GetComponent<CompleteScreen>();

  engine::DrawList list;
  long frame = 0;
  for (auto _ : state) {
    // The moving part lasts 1.9 s; then the screen starts over.
    if (frame++ % 57 == 0) {
      state.PauseTiming();
      complete->InitializeClear();
      complete->ShowClearScreen();
      ScreenMgr::Instance()->ShowScreenById(ScreenMgr::ScreenId::Complete, false, 0.5f);
      state.ResumeTiming();
    }
    world.Step(kFrame);
    list.items.clear();
    engine::BuildDrawList(world, list);
  }
  state.counters["items"] = static_cast<double>(list.items.size());
  if (!complete->IsBigStage()) state.SkipWithError("the clear screen did not take the big stage");
  services::SetAdService(nullptr);
}
BENCHMARK(BM_ClearScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
