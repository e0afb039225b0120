#pragma once
// The board scene of the tests with its managers, and one stage of chapter 1 opened on it, for
// benchmarks of the board and the screens after it.
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/platform/player_prefs.h"
#include "game/catalogue/picross_mgr.h"
#include "game/progress/game_manager.h"
#include "game/shell/screen_mgr.h"

namespace benchboard {

// Loads the board scene over fresh progress holding only prefs.
inline void LoadBoardScene(engine::World& world, std::initializer_list<std::pair<const char*, int>> prefs) {
  engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
  engine::PlayerPrefs::Store().DeleteAll();
  for (auto [key, value] : prefs) engine::PlayerPrefs::SetInt(key, value);
  world.scenes().Instantiate(RAVELUNE_SOURCE_DIR "/tests/game/play/board_scene.json");
  world.Step(1.0f / 30);
}

// Makes stage the only stage of chapter 1 and the active one, its puzzle the square cells (1
// where the picture is, drawn in colour), saved in slot saveIndex (-1: none).
inline void UseStage(const Picross::Stage& stage, const std::vector<std::vector<int>>& cells, engine::Color colour,
                     int saveIndex) {
  GameManager* gm = GameManager::Instance();
  auto* catalogue = Picross::PicrossMgr::Instance();
  Picross::Chapter chapter;
  chapter.index = 1;
  chapter.stages = {stage};
  catalogue->chapters.assign(10, std::nullopt);
  catalogue->chapters[0] = chapter;
  gm->iChapter = 1;
  catalogue->SetActiveChapter();
  catalogue->SetActiveStage(&catalogue->ActiveChapter()->stages[0]);
  const int size = static_cast<int>(cells.size());
  gm->aMapData = cells;
  gm->aMapDataColor.assign(size, std::vector<engine::Color>(size, engine::Color{0, 0, 0, 0}));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c)
      if (cells[r][c]) gm->aMapDataColor[r][c] = colour;
  gm->aMapDataColor2 = gm->aMapDataColor;
  gm->v2PuzzleSize = {size, size};
  gm->iSaveIndex = saveIndex;
}

// Shows the play screen and lets its entrance finish.
inline void ShowBoard(engine::World& world) {
  ScreenMgr::Instance()->ShowScreenById(ScreenMgr::ScreenId::Play, false, 0.5f);
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 30);
}

}  // namespace benchboard
