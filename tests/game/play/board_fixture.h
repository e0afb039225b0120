#pragma once
// The board in the headless engine: the board's scene files with the managers and screens it
// works with, a fixed 1/30 s clock, pointer input at board cells and small puzzles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/gfx/picture.h"
#include "engine/platform/assets.h"
#include "engine/platform/player_prefs.h"
#include "engine/sdl/sdl_picture_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/catalogue/picross_mgr.h"
#include "game/play/board_cells.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"
#include "game/progress/game_manager.h"
#include "game/services/max_ad_manager.h"
#include "game/shell/screen_mgr.h"
#include "tests/game/shell/shell_fixture.h"

namespace boardtest {

// The 5 x 5 picture most board tests play.
inline const std::vector<std::string> kFive = {
    "11011", "01110", "11111", "10001", "01010",
};

// Where a label draws its numbers (the runs holding digits): the advance boxes across, from the
// baseline up by height(font size) in the label's units.
struct NumberBox {
  float left, right, bottom, top;  // canvas units
  float size;                      // the font size drawn
};

template <class Height>
std::vector<NumberBox> NumberBoxes(engine::Text* label, Height height) {
  std::vector<NumberBox> boxes;
  const engine::Affine2 toCanvas = label->rectTransform().LocalToCanvas();
  for (const engine::PlacedRun& run : label->layout().runs) {
    if (run.text.find_first_of("0123456789") == std::string::npos) continue;
    engine::Vec2 a = toCanvas.Apply(run.baseline);
    engine::Vec2 b = toCanvas.Apply({run.baseline.x + run.width, run.baseline.y + height(run.size)});
    boxes.push_back({a.x, b.x, a.y, b.y, run.size});
  }
  return boxes;
}

struct PuzzleOptions {
  int slot = 7;
  int lifeMode = 0;
  int autoX = 1;
  int blockColor = 0;
  int chapter = 1;
  int stageIndex = 2;  // not the tutorial puzzle
};

class BoardTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  void SetUp() override {
    engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
    if (!engine::Pictures::HasLoader()) engine::Pictures::SetLoader(std::make_unique<engine::SdlPictureLoader>());
    engine::PlayerPrefs::Store().DeleteAll();
    engine::Random::Seed(1234);
    std::vector<engine::SceneIssue> issues;
    {
      engine::LogCapture quiet;
      world.scenes().Instantiate(RAVELUNE_TEST_DIR "/game/play/board_scene.json", &issues);
      gm = GameManager::Instance();
      catalogue = world.FindRoot("Managers")->GetComponent<Picross::PicrossMgr>();
      catalogue->totalTexture = std::make_shared<engine::Picture>(4, 4);
      catalogue->Initialize();
      world.Step(kFrame);
    }
    for (const auto& issue : issues) ADD_FAILURE() << issue.file << " " << issue.objectPath << ": " << issue.message;
    screens = ScreenMgr::Instance();
    board = world.FindByPath("Screen/UIResolution/PlayScreen")->GetComponent<PlayScreen>();
    ASSERT_NE(board, nullptr);
  }

  // Opens a puzzle given as rows of '1' (picture) and '0' and waits for the entrance.
  void Open(const std::vector<std::string>& rows, PuzzleOptions o = {}) {
    engine::PlayerPrefs::SetInt("iCheckError", o.lifeMode);
    engine::PlayerPrefs::SetInt("iAutoX", o.autoX);
    engine::PlayerPrefs::SetInt("iBColor", o.blockColor);
    engine::PlayerPrefs::SetInt("iChapter", o.chapter);
    gm->iChapter = o.chapter;
    Picross::Chapter chapter;
    chapter.index = o.chapter;
    Picross::Stage stage;
    stage.index = o.stageIndex;
    stage.iClearIdx = o.slot;
    chapter.stages.push_back(stage);
    // A second, unsolved stage keeps a clear from completing the chapter.
    Picross::Stage other;
    other.index = o.stageIndex + 1;
    other.iClearIdx = o.slot + 1;
    chapter.stages.push_back(other);
    catalogue->chapters.assign(10, std::nullopt);
    catalogue->chapters[o.chapter - 1] = chapter;
    catalogue->SetActiveChapter();
    catalogue->SetActiveStage(&catalogue->ActiveChapter()->stages[0]);
    SetMap(rows);
    gm->iSaveIndex = o.slot;
    gm->bClearMode = false;
    Show();
  }

  void SetMap(const std::vector<std::string>& rows) {
    gm->aMapData.clear();
    gm->aMapDataColor.clear();
    gm->aMapDataColor2.clear();
    for (const std::string& row : rows) {
      std::vector<int> values;
      std::vector<engine::Color> colors;
      for (char ch : row) {
        values.push_back(ch == '1');
        colors.push_back(ch == '1' ? engine::Color{0.9f, 0.3f, 0.2f, 1} : engine::Color{0, 0, 0, 0});
      }
      gm->aMapData.push_back(values);
      gm->aMapDataColor.push_back(colors);
      gm->aMapDataColor2.push_back(colors);
    }
    gm->v2PuzzleSize = {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  }

  // Shows the board afresh, as the stage list does (from the map).
  void Show() {
    board->gameObject()->SetActive(false);
    screens->ShowScreenById(ScreenMgr::ScreenId::Main, false, 0.5f);
    screens->ShowScreenById(ScreenMgr::ScreenId::Play, false, 0.5f);
    Wait(1.1f);
  }

  void Wait(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Step(kFrame);
  }

  // Canvas point of the centre of cell (row, column), optionally offset in board units.
  engine::Vec2 Cell(int row, int column, engine::Vec2 offset = {}) const {
    engine::Vec2 corners[4];
    board->goBoardPos->rectTransform().GetCanvasCorners(corners);
    engine::Vec2 topLeft = corners[1];
    float cs = static_cast<float>(board->iCellSize);
    return {topLeft.x + (column + 0.5f) * cs + offset.x, topLeft.y - (row + 0.5f) * cs + offset.y};
  }

  engine::PointerInput& input() { return engine::PointerInput::Current(); }
  void Press(engine::Vec2 p) { input().PointerDown(p), world.Step(kFrame); }
  void PressBack() { shell_test::PressBack(world); }
  void Move(engine::Vec2 p) { input().PointerMove(p), world.Step(kFrame); }
  void Release(engine::Vec2 p) { input().PointerUp(p), world.Step(kFrame); }
  void Tap(int row, int column) {
    Press(Cell(row, column));
    Release(Cell(row, column));
  }
  // A drag from one cell to another through the cells between them.
  void Drag(int r0, int c0, int r1, int c1) {
    Press(Cell(r0, c0));
    int steps = std::max(std::abs(r1 - r0), std::abs(c1 - c0));
    for (int i = 1; i <= steps; ++i) Move(Cell(r0 + (r1 - r0) * i / steps, c0 + (c1 - c0) * i / steps));
    Release(Cell(r1, c1));
  }

  // Press and release at the centre of an object below the board screen ("PlayBtns/BtnUndo").
  // A path from the board's object, or from a root when it starts with "/".
  engine::GameObject* Object(const std::string& path) const {
    engine::GameObject* found =
        path.starts_with("/") ? world.FindByPath(path.substr(1)) : board->gameObject()->Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  engine::Vec2 Centre(const std::string& path) const {
    engine::Vec2 corners[4];
    Object(path)->rectTransform().GetCanvasCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void TapAt(const std::string& path) {
    Press(Centre(path));
    Release(Centre(path));
  }
  void UseCross() { TapAt("PlayBtns/Pad/Key_X"); }
  void UseFill() { TapAt("PlayBtns/Pad/Key_V"); }
  bool Interactable(const std::string& path) const {
    return Object(path)->GetComponent<engine::Button>()->IsInteractable();
  }

  // The board's marks as rows of '.' empty, '#' filled, 'x' crossed, '!' error mark.
  std::vector<std::string> Marks() const {
    std::vector<std::string> rows;
    for (const auto& row : board->aD) {
      std::string line;
      for (const CellRecord& cell : row)
        line += cell.iFrame == 2 ? '#' : cell.iFrame == 3 ? '!' : cell.iXFrame == 2 ? 'x' : '.';
      rows.push_back(line);
    }
    return rows;
  }

  // The hearts shown as "full" and "empty" ('#' a life left, 'o' a life lost), left to right.
  std::string Hearts() const {
    std::string hearts;
    for (engine::GameObject* heart : board->lifes)
      if (heart->activeSelf())
        hearts += heart->GetComponent<engine::Image>()->sprite() == board->heartFull ? '#' : 'o';
    return hearts;
  }

  std::string Saved(int slot = 7) const { return engine::PlayerPrefs::GetString("sSaveData_" + std::to_string(slot)); }

  // The board's sounds have no files in the tests; their warnings stay here.
  engine::LogCapture quietLog;
  engine::World world;
  GameManager* gm = nullptr;
  Picross::PicrossMgr* catalogue = nullptr;
  ScreenMgr* screens = nullptr;
  PlayScreen* board = nullptr;
};

}  // namespace boardtest
