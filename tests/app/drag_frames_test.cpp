// A drag on the real board, frame by frame: each frame drawn in boxes over the kept layers must
// show what a whole redraw of the same world shows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/game_start.h"
#include "app/options.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/assets.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/pointer_input.h"
#include "game/play/board_cells.h"
#include "tests/sdl/headless_runtime.h"

namespace {

using engine::GameObject;
using engine::PicturePtr;
using engine::Vec2;

constexpr const char* kPlayerAtChapter8 = R"({"int": {"iChapter": 8, "iAutoX": 1, "iCheckError": 1, "iBColor": 0,
    "iBgm": 1, "iSound": 1, "iGameNum": 0, "iPopIntro": 1, "iPopHowMain": 1, "iPopHow1": 1, "iPopHow2": 1,
    "iPopHow3": 1}, "string": {"sClearInfo": ""}})";

class DragFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.started());
    std::filesystem::create_directories(h.dir / "data");
    engine::test::WriteText(h.dir / "data" / "prefs.json", kPlayerAtChapter8);
    engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
    engine::SetDataDir(h.dir / "data");
    world.emplace();
    app::Options options;
    options.play = app::PlayTarget{8, 1, 1};
    ASSERT_TRUE(app::StartGame(options, *world));
    for (int i = 0; i < 30 * 12; ++i) Frame();  // past the logo, the title and the board's entrance
    GameObject* play = world->FindByPath("Screen/UIResolution/PlayScreen");
    ASSERT_TRUE(play);
    auto* cells = play->GetComponentInChildren<BoardCells>();
    ASSERT_TRUE(cells);
    blocks = cells->gameObject();
  }
  void TearDown() override {
    world.reset();
    engine::SetDataDir({});
  }

  bool Frame() {
    world->scenes().WaitForBackgroundReads();
    world->Step(1 / 30.0f);
    return h.runtime.DrawFrame(*world);
  }

  // Cells a side of the board.
  int Side() const { return static_cast<int>(std::lround(std::sqrt(blocks->GetComponent<BoardCells>()->count()))); }

  // The centre of a cell of the board, on the canvas.
  Vec2 Cell(int column, int row) const {
    int n = Side();
    Vec2 c[4];
    blocks->rectTransform().GetCanvasCorners(c);
    float across = (static_cast<float>(column) + 0.5f) / static_cast<float>(n);
    float down = (static_cast<float>(row) + 0.5f) / static_cast<float>(n);
    return c[1] + (c[2] - c[1]) * across + (c[0] - c[1]) * down;
  }

  // Three sweeps, let go at each end: the cells of the row change, and so do the selection, the
  // highlights and the badge on every frame. Every shootEvery-th frame is compared with a whole
  // redraw (which the next frame then starts from).
  void Sweep(int shootEvery) {
    auto& input = world->Get<engine::PointerInput>();
    const int last = Side() - 1;
    const int row = last / 2 + 1;
    input.PointerDown(Cell(1, row), engine::PointerButton::Right);
    bool usedBase = false;
    int partial = 0;
    for (int step = 1; step <= 3 * (last - 1); ++step) {
      int phase = step % (2 * (last - 1));
      int column = phase <= last - 1 ? 1 + phase : last - (phase - (last - 1));
      input.PointerMove(Cell(column, row));
      if (column == 1 || column == last) {
        input.PointerUp(Cell(column, row));
        input.PointerDown(Cell(column, row), engine::PointerButton::Right);
      }
      std::string what = "frame " + std::to_string(step);
      if (!Frame()) continue;
      const auto& damage = h.runtime.renderer().lastDamage();
      const engine::CanvasFit& fit = h.runtime.window().fit();
      if (damage.size() != 1 || damage[0] != engine::PixelBox{0, 0, fit.pixelWidth, fit.pixelHeight}) ++partial;
      usedBase = usedBase || h.runtime.renderer().baseItems() > 0;
      if (step % shootEvery != 0) continue;
      PicturePtr frame = h.WindowPixels();
      PicturePtr whole = h.Shot(*world, "whole");
      ASSERT_TRUE(frame && whole) << what;
      EXPECT_EQ(engine::test::DifferingPixels(*frame, *whole), 0) << what;
    }
    input.PointerUp(Cell(1, row));
    EXPECT_GT(partial, 2 * (last - 1)) << "most frames should redraw only boxes";
    EXPECT_TRUE(usedBase) << "the boxes never started from the kept layers";
  }

  engine::LogCapture quiet;
  engine::test::HeadlessRuntime h;
  std::optional<engine::World> world;
  GameObject* blocks = nullptr;
};

TEST_F(DragFrames, EveryFrameOfRightButtonSweepsLooksLikeAWholeRedraw) { Sweep(1); }

// Frames drawn in boxes one after another, each from the last: what one leaves wrong stays.
TEST_F(DragFrames, RunsOfFramesDrawnInBoxesLookLikeAWholeRedraw) { Sweep(7); }

}  // namespace
