/*
 * Keeps the one workshop puzzle being played in a static that the functions here share. Begin
 * copies the puzzle in and fills the GameManager's grids from it, SavePlayState and MarkSolved
 * change the copy and write it out, and End drops it.
 */
#include "game/workshop/workshop_play.h"

#include <optional>

#include "engine/core/log.h"
#include "game/progress/game_manager.h"
#include "game/shell/ui_texts.h"
#include "game/workshop/my_puzzles.h"

namespace workshop {
namespace {

std::optional<WorkshopPuzzle>& Current() {
  static std::optional<WorkshopPuzzle> current;
  return current;
}

void Store() {
  std::string error;
  if (Current() && !MyPuzzles(MyPuzzles::DefaultFolder()).Save(*Current(), &error))
    engine::Log::Warning("workshop: cannot save " + Current()->id + ": " + error);
}

}  // namespace

// The pointer leads into the shared static, so a caller that still needs the puzzle after End must
// copy it first.
const WorkshopPuzzle* WorkshopPlay::Active() { return Current() ? &*Current() : nullptr; }

void WorkshopPlay::Begin(const WorkshopPuzzle& puzzle, GameManager& gm) {
  Current() = puzzle;
  const int n = puzzle.size;
  gm.v2PuzzleSize = {n, n};
  gm.aMapData.assign(n, std::vector<int>(n, 0));
  gm.aMapDataColor.assign(n, std::vector<engine::Color>(n, engine::Color{1, 1, 1, 0}));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (uint8_t c = puzzle.at(x, y)) {
        gm.aMapData[y][x] = 1;
        // Cell values count from 1 because 0 means empty: a cell of 3 takes palette[2].
        gm.aMapDataColor[y][x] = engine::ToColor(puzzle.palette[c - 1]);
      }
  gm.aMapDataColor2 = gm.aMapDataColor;
  gm.bClearMode = false;
  gm.bCompleteStage = gm.bCompleteBigStage = gm.bCompleteChapter = false;
}

void WorkshopPlay::End() { Current().reset(); }

ScreenMgr::ScreenId WorkshopPlay::ScreenAfterBoard() {
  return Active() ? ScreenMgr::ScreenId::Workshop : ScreenMgr::ScreenId::Main;
}

std::string WorkshopPlay::Title() {
  if (Current() && !Current()->name.empty()) return Current()->name;
  return UiTexts::Get("workshop.untitled");
}

void WorkshopPlay::SavePlayState(const std::string& text) {
  // An unchanged text returns here, which spares a file write.
  if (!Current() || Current()->playState == text) return;
  Current()->playState = text;
  Store();
}

void WorkshopPlay::MarkSolved() {
  if (!Current()) return;
  Current()->solved = true;
  Current()->playState.clear();
  Store();
}

}  // namespace workshop
