// One frame of a scene shaped like the puzzle board: World::Step (updates, timed steps, 100
// running tweens, layouts) and the draw-list build, together.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {

// Base of the whole scene: the other helpers and Board place their objects through it. A null
// parent is used for the root, Screen.
GameObject* Rect(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
  GameObject* o = GameObject::Create(name, parent);
  o->rectTransform().anchoredPosition = position;
  o->rectTransform().sizeDelta = size;
  return o;
}

Image* ColorImage(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, Color color) {
  Image* img = Rect(name, parent, position, size)->AddComponent<Image>();
  img->color = color;
  return img;
}

// Four numbers from 1 to 12, wrapping round, those above 9 in another colour: Clue(9, 0) gives 10,
// 11, 12, 1. Other arguments shift the numbers, so the text changes from call to call.
std::string Clue(int line, int step) {
  std::string s;
  for (int k = 0; k < 4; ++k) {
    int n = 1 + (line + k + step) % 12;
    if (k) s += ' ';
    s += std::string("<color=") + (n > 9 ? "#FFF504" : "#FFFFFF") + ">" + std::to_string(n) + "</color>";
  }
  return s;
}

// Rewrites one clue label now and then, as a move on the board does.
class ClueTicker : public Component {
  ENGINE_COMPONENT(ClueTicker)
 public:
  // Filled by Board before its first world step; Tick takes a remainder by the size, so the list
  // must not be empty.
  std::vector<Text*> labels;
  void DescribeFields(FieldList&) override {}
  void Start() override {
    InvokeRepeating("Tick", 0.1f, 0.1f, [this] {
      ++step_;
      // With Board's 40 labels, each one's turn comes again 40 ticks later. Both arguments have
      // then grown by 40, shifting the numbers by 80 % 12 = 8, so the new text differs from the
      // old.
      Text* t = labels[step_ % labels.size()];
      t->text = Clue(step_, step_);
    });
    // Does nothing when called, adding only the cost of a second repeating timer.
    InvokeRepeating("Blink", 0.05f, 0.3f, [] {});
  }

 private:
  int step_ = 0;
};

// Builds the scene once, so that the benchmark's loop measures frames and not the setup.
struct Board {
  World world;
  DrawList list;

  Board() {
    GameObject* screen = Rect("Screen", nullptr, {0, 0}, {768, 1248});
    screen->AddComponent<CanvasGroup>();
    ColorImage("Bg", screen, {0, 0}, {768, 1248}, {0.1f, 0.1f, 0.2f, 1});
    GameObject* board = Rect("Board", screen, {60, -100}, {600, 600});
    ColorImage("BgColor", board, {0, 0}, {600, 600}, {0.9f, 0.9f, 0.9f, 1});
    GameObject* blocks = Rect("Blocks", board, {0, 0}, {600, 600});
    auto* grid = blocks->AddComponent<GridLayoutGroup>();
    grid->cellSize = {30, 30};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // 400 cells in 20 columns make 20 rows, and 20 cells of 30 units fill the board's 600.
    grid->constraintCount = 20;
    std::vector<RectTransform*> fills;
    for (int i = 0; i < 400; ++i) {
      GameObject* cell = Rect("Block" + std::to_string(i), blocks, {0, 0}, {30, 30});
      Image* bg = ColorImage("Bg", cell, {0, 0}, {28, 28}, {0.2f, 0.3f, 0.6f, 1});
      fills.push_back(&bg->rectTransform());
      // Adds eight inactive images to each cell, 3200 in all, so that the scene carries many
      // hidden objects as well as the visible ones.
      for (const char* marks : {"Xr", "Xw"}) {
        GameObject* group = Rect(marks, cell, {0, 0}, {30, 30});
        for (const char* size : {"5", "10", "15", "20"})
          ColorImage(size, group, {0, 0}, {30, 30}, Color::Black())->gameObject()->SetActive(false);
      }
    }
    // 21 lines each way enclose 20 cells, from 300 down to -300 around the board's centre, with
    // every fifth line stronger.
    for (int i = 0; i <= 20; ++i) {
      Color line{0, 0, 0, i % 5 == 0 ? 0.59f : 0.24f};
      ColorImage("H" + std::to_string(i), board, {0, 300 - 30.0f * i}, {600, 2}, line);
      ColorImage("V" + std::to_string(i), board, {-300 + 30.0f * i, 0}, {2, 600}, line);
    }
    auto* ticker = screen->AddComponent<ClueTicker>();
    for (int i = 0; i < 20; ++i) {
      for (int side = 0; side < 2; ++side) {
        // Column clues follow the cell centres: the board's centre 60, less half its width, plus
        // half a cell, puts the first at x = -225 and the next 30 further on.
        Vec2 at = side == 0 ? Vec2{60 - 300 + 30.0f * i + 15, 420} : Vec2{-360, 200 - 30.0f * i};
        Vec2 size = side == 0 ? Vec2{28, 230} : Vec2{132, 28};
        Image* slot =
            ColorImage((side ? "LeftNum" : "UpNum") + std::to_string(i + 1), screen, at, size, {1, 1, 1, 0.2f});
        Text* label = Rect("NumText", slot->gameObject(), {0, 0}, size)->AddComponent<Text>();
        label->text = side == 0 ? Clue(i, 0) : Clue(i, 3);
        // The only spaces in a clue stand between its numbers, not inside the colour tags, so this
        // stacks the numbers without breaking the markup.
        if (side == 0)
          for (char& ch : label->text)
            if (ch == ' ') ch = '\n';
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 10;
        label->resizeTextMaxSize = 29;
        label->alignment = side == 0 ? TextAnchor::LowerCenter : TextAnchor::MiddleRight;
        ticker->labels.push_back(label);
      }
    }
    // Every fourth cell is animated, 0 to 396. The durations run from 0.5 to 1.49 seconds, so the
    // tweens drift apart instead of all turning in the same frame.
    for (int i = 0; i < 100; ++i) tween::Scale(fills[i * 4], 0.2f, 0.5f + 0.01f * i).SetLoops(-1, LoopType::Yoyo);
    // The first step and draw-list build happen here, outside the timed loop, so their one-time
    // work is not measured.
    world.Step(1 / 30.0f);
    BuildDrawList(world, list);
  }
};

void BM_EngineFrame(benchmark::State& state) {
  Board board;
  for (auto _ : state) {
    board.world.Step(1 / 30.0f);
    BuildDrawList(board.world, board.list);
    // Makes the list count as used, so the compiler cannot drop the work that fills it.
    benchmark::DoNotOptimize(board.list.items.data());
  }
  state.counters["items"] = static_cast<double>(board.list.items.size());
}
// Runs the benchmark five times and reports only the statistics over those runs, which evens out
// noise between them.
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
