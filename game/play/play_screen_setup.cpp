// Set-up of the board: construction, entering the screen, a new puzzle and a restart.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/catalogue/picross_mgr.h"
#include "game/play/board_geometry.h"
#include "game/play/clue_rules.h"
#include "game/play/life_mode_note.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"
#include "game/play/play_state_text.h"
#include "game/play/scene_lookup.h"
#include "game/progress/block_color_setting.h"
#include "game/progress/game_manager.h"
#include "game/results/complete_screen.h"
#include "game/results/popup_howto_game.h"
#include "game/results/popup_paths.h"
#include "game/results/popup_pause.h"
#include "game/results/popup_set.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/workshop/workshop_play.h"

using engine::PlayerPrefs;

// Prepares the board, from the screen's creation to a playable puzzle. Awake finds the views once;
// OnEnable then starts the fade-in and, unless the player is coming back to a board in progress,
// runs SetupGameIni, which fixes the sizes and layout before StartGame fills the cells. StartGame
// rebuilds the play state from the solution and lays a saved state over it. The board stays locked
// by isFading until OnEntranceDone.
ENGINE_REGISTER_COMPONENT(PlayScreen);

// GetRandomEffectColor picks from this list by iBlockColor, so the order of the entries matters.
const std::array<engine::Color, 6> PlayScreen::COMPLETED_NUM_BG_COLOR = {
    engine::Color{0.8f, 0.9019608f, 0.81960785f, 0.6f},
    engine::Color{0.99215686f, 0.5803922f, 0.46666667f, 0.8f},
    engine::Color{0.9411765f, 0.39215687f, 0.39607844f, 0.8f},
    engine::Color{0.36078432f, 0.49803922f, 0.36862746f, 0.8f},
    engine::Color{0.9607843f, 0.8627451f, 0.6392157f, 0.8f},
    engine::Color{0.38431373f, 0.49803922f, 0.7647059f, 0.8f},
};

void PlayScreen::Awake() {
  history.iBackMax = 50;
  gm = GameManager::Instance();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  // Looked up by path only when the field is not already set. completeScreen has to be known
  // before BuildViewPools, which collects the effect strips under it.
  if (!completeScreen) completeScreen = FindComponentAt<CompleteScreen>("Screen/UIResolution/CompleteScreen");
  if (!popupPause) popupPause = FindComponentAt<PopupPause>("Popup/UIResolution/PopupPause");
  if (!popupSet) popupSet = FindComponentAt<PopupSet>("Popup/UIResolution/PopupSet");
  BuildSequences();
  WireControls();
  BuildViewPools();
}

void PlayScreen::OnEnable() {
  // Set before RestartEntrance, because without a fade sequence that call runs OnEntranceDone at
  // once, and that clears the flag again.
  isFading = true;
  RestartEntrance();
  // On a return from the settings or a reward the cells, history and layout are kept as they were.
  if (bReturnSet) return;
  SetupGameIni();
  if (cgTopMenu) cgTopMenu->alpha = 0;
  if (cgPlayBtns) cgPlayBtns->alpha = 0;
  Invoke("SetBtnInOutAni", 0.5f, [this] { SetBtnInOutAni(); });
}

bool PlayScreen::IsTutorialPuzzle() const {
  if (workshop::WorkshopPlay::Active()) return false;
  auto* catalogue = Picross::PicrossMgr::Instance();
  if (!catalogue || !catalogue->ActiveChapter() || !catalogue->ActiveStage()) return false;
  const auto& stage = *catalogue->ActiveStage();
  return catalogue->ActiveChapter()->index == 1 && stage.index == 1 && stage.iClearIdx == 0;
}

void PlayScreen::OnEntranceDone() {
  isFading = false;
  if (bReturnSet) {
    if (sReturnType == BoardReturn::kReward) {
      // The reward reopens a lost board: three lives, bEnd lifted again after GameEndFail set it,
      // and the new count saved at once.
      iRemainLife = 3;
      sReturnType = "";
      ShowHearts();
      bEnd = false;
      SavePlayingGame();
    }
    bReturnSet = false;
  } else if (IsTutorialPuzzle()) {
    StartTutorial();
  } else if (iLifeMode == 1 && lifeNote) {
    lifeNote->ShowOnce();
  }
  if (gm && !gm->bHowtoMode) ShowBanner(true);
}

// The tutorial plays in life mode with six hidden lives, auto fill X and the picture's colours,
// whatever the settings say; it starts again whenever the board does.
void PlayScreen::StartTutorial() {
  iAutoXMode = 1;
  iLifeMode = 1;
  iBlockColor = 0;
  iLifeNum = kTutorialLives;
  iRemainLife = iLifeNum;
  if (playBtns) playBtns->ChangeCheckError(1);
  // The tutorial claims the back key and the board's popup guard when it shows.
  if (gm) gm->bHowtoMode = true;
  isFading = true;
  if (!howToPopup) howToPopup = FindComponentAt<PopupHowtoGame>(kPopupHowtoGamePath);
  if (howToPopup) {
    // Switching the popup off first makes it go through its activation again even if it was
    // already showing.
    howToPopup->gameObject()->SetActive(false);
    howToPopup->gameObject()->SetActive(true);
  } else {
    engine::Log::Warning("PlayScreen: Popup/UIResolution/PopupHowtoGame not found; the tutorial cannot start");
    // With no popup to run the tutorial, both locks are undone here; left set, they would keep
    // hints, pause and settings refused.
    isFading = false;
    if (gm) gm->bHowtoMode = false;
  }
}

void PlayScreen::SetupGameIni() {
  iLifeMode = lifeModeSetting_ = PlayerPrefs::GetInt("iCheckError");
  iBlockColor = BlockColorSetting::Read();
  iAutoXMode = PlayerPrefs::GetInt("iAutoX");
  if (gm) {
    // Mind the names: iCol is the number of rows (the height) and iRow the number of columns (the
    // width). Loops therefore run row < iCol and column < iRow, and cells are read as
    // aD[row][column].
    iCol = static_cast<int>(gm->v2PuzzleSize.y);
    iRow = static_cast<int>(gm->v2PuzzleSize.x);
    aData = gm->aMapData;
  }
  if (auto size = BoardSizeFor(iRow)) {
    iCellSize = size->iCellSize;
    iLifeNum = size->iLifeNum;
    iOnceHintNum = size->iOnceHintNum;
    clueMaxFontSize = size->clueMaxFontSize;
  } else {
    engine::Log::Warning("PlayScreen: a board " + std::to_string(iRow) +
                         " cells wide is not a supported size; keeping the previous cell size");
  }
  // May change iCellSize and the clue size, so it comes before the board size and the views are
  // worked out from them.
  FitBoardToClues();
  iRemainLife = iLifeNum;
  v2BgSize = {static_cast<float>(iRow * iCellSize), static_cast<float>(iCol * iCellSize)};
  LayoutViews();
  StartGame();
}

// The cells and bands for this puzzle's clues, measured as their labels are drawn.
void PlayScreen::FitBoardToClues() {
  // Measuring uses the font and style of the first row label; without that label the text is
  // measured as bold. LayoutBoard gets the measurement as a function of the size, so it can ask
  // about sizes other than the starting one.
  const BoardClues clues = ClueLists(aData, iCol, iRow);
  const engine::Text* label = leftText[0];
  const std::string font = label ? label->font : "";
  const bool bold = !label || label->fontStyle == engine::Text::FontStyle::Bold;
  layout_ = LayoutBoard(frame_, std::max(iRow, iCol), iCellSize, clueMaxFontSize, [&](int size) {
    return MeasureClues(clues.rows, clues.columns, font, static_cast<float>(size), bold);
  });
  iCellSize = layout_.cellSize;
  clueMaxFontSize = layout_.clueSize;
}

void PlayScreen::StartGame() {
  // With bSaveMode off, SavePlayingGame and RemoveSaveGame do nothing, so a half-built board
  // cannot replace the saved state. It is set again once that state has been read.
  bDown = bDownV = bDownX = bSaveMode = false;
  history.ClearHistory();
  iRNum = iWNum = iRcount = 0;
  aD.clear();
  aNo.clear();
  aData2.clear();
  aLe.clear();
  aUe.clear();
  aYRnum.clear();
  aXRnum.clear();
  aEndX.clear();
  aEndY.clear();
  aXCheck.clear();
  bEnd = false;
  ShowButtonBar(true);
  // The cursor counts from 1, so this is the top left cell.
  iMoveX = iMoveY = 1;

  SetStageTitle();
  ClearPicture();

  auto solution = [this](int row, int column) { return SolutionAt(aData, row, column); };
  for (int i = 0; i < 20; ++i) {
    if (i < iRow) SetClueBackground(false, i, INI_NUM_BG_COLOR);
    if (i < iCol) SetClueBackground(true, i, INI_NUM_BG_COLOR);
  }
  aLe.assign(iCol, 0);
  aUe.assign(iRow, 0);
  for (int row = 0; row < iCol; ++row) {
    std::vector<CellRecord> cells;
    std::vector<int> copy;
    for (int column = 0; column < iRow; ++column) {
      cells.push_back({kFrameEmpty, kNotCrossed, solution(row, column)});
      copy.push_back(solution(row, column));
    }
    aD.push_back(std::move(cells));
    aNo.emplace_back(iRow, 0);
    aData2.push_back(std::move(copy));
  }
  for (int row = 0; row < iCol; ++row) {
    int n = static_cast<int>(std::count(aData2[row].begin(), aData2[row].end(), 1));
    // Each pair holds the solution's blocks in the line and the blocks filled so far. A line
    // without blocks has nothing to fill and is marked complete from the start.
    aXRnum.push_back({n, 0});
    if (n == 0) aLe[row] = 1;
    iRNum += n;
  }
  for (int column = 0; column < iRow; ++column) {
    int n = 0;
    for (int row = 0; row < iCol; ++row) n += aData2[row][column] == 1;
    aYRnum.push_back({n, 0});
    if (n == 0) aUe[column] = 1;
  }
  iRemainLife = iLifeNum;
  iRemainHint = kHintsPerPuzzle;
  // Wipes the previous puzzle's drawing before a saved state or a finished picture is drawn.
  ClearBoardViews();

  // A puzzle of the player's own keeps its play state in its own file.
  const workshop::WorkshopPuzzle* own = workshop::WorkshopPlay::Active();
  int slot = gm ? gm->iSaveIndex : -1;
  std::string saved = own ? own->playState : slot != -1 ? PlayerPrefs::GetString("sSaveData_" + std::to_string(slot)) : "";
  if (!saved.empty()) {
    ApplyResume(saved);
  } else if (gm && gm->bClearMode) {
    // Shows a finished picture instead of a game: the solution is filled in, bEnd refuses play and
    // the button bar is hidden. The request is used up here, so a restart gives an empty board.
    for (int row = 0; row < iCol; ++row)
      for (int column = 0; column < iRow; ++column)
        if (aD[row][column].iAns == 1) {
          aD[row][column].iFrame = kFrameFilled;
          drawDotX(Dot::Fill, row, column, 0);
        }
    bEnd = true;
    gm->bClearMode = false;
    ShowButtonBar(false);
  }
  bSaveMode = own || slot != -1;

  ShowHintCount();
  if (playBtns) playBtns->CheckHintStatus(iRemainHint > 0);
  if (iLifeMode == 1) {
    iRemainLife = std::max(iRemainLife, 0);
    if (goLife) goLife->SetActive(true);
    ShowHearts();
  } else if (goLife) {
    goLife->SetActive(false);
  }
  JesiNum();

  bFMode = true;
  bXMode = false;
  PlaceCursorViews(true, true);
  iConType = 1;
  if (playBtns) {
    playBtns->ChangeOneHandMode();
    playBtns->ChangeCheckError();
  }
  ResetGameController();
  // Comes after the life row was switched on above, since the tutorial counts its lives without
  // showing them.
  if (IsTutorialPuzzle() && goLife) goLife->SetActive(false);
}

void PlayScreen::ApplyResume(const std::string& text) {
  std::string key = "sSaveData_" + std::to_string(gm->iSaveIndex);
  PlayStateRead read = ReadPlayState(text, iLifeMode, iCol * iRow, IsTutorialPuzzle() ? kTutorialLives : iLifeNum);
  // A state saved in the other life mode is left unused, and the fresh board from StartGame
  // stands.
  if (read.result == PlayStateRead::Result::OtherMode) return;
  if (read.result == PlayStateRead::Result::Damaged) {
    engine::Log::Warning("PlayScreen: saved play state " + key + " is damaged (" + read.problem +
                         "); the puzzle starts empty");
    return;
  }
  for (int row = 0; row < iCol; ++row) {
    for (int column = 0; column < iRow; ++column) {
      CellRecord& cell = aD[row][column];
      // Saved cells run row by row: on a board 10 wide, row 2, column 3 is entry 23.
      cell = read.cells[row * iRow + column];
      if (cell.iFrame == kFrameError) {
        ++iWNum;
        --iRemainLife;
        drawDotX(Dot::Error, row, column, 0);
      } else if (cell.iFrame == kFrameFilled) {
        // In life mode a filled cell counts as right without looking at iAns, since wrong ones are
        // told apart by kFrameError. Otherwise aNo notes the fill and iAns decides which counter
        // it goes to.
        if (iLifeMode == 1) {
          ++iRcount;
          ++aXRnum[row].iRnum2;
          ++aYRnum[column].iRnum2;
          if (aXRnum[row].iRnum == aXRnum[row].iRnum2) aLe[row] = 1;
          if (aYRnum[column].iRnum == aYRnum[column].iRnum2) aUe[column] = 1;
        } else {
          aNo[row][column] = 1;
          if (cell.iAns == 1)
            ++iRcount;
          else
            ++iWNum;
        }
        drawDotX(Dot::Fill, row, column, 0);
      } else if (cell.iXFrame == kCrossed) {
        drawDotX(Dot::Cross, row, column, 0);
      }
    }
  }
  // The stored count replaces the one lowered in the loop, so the errors are not charged twice.
  iRemainLife = read.iRemainLife;
  iRemainHint = read.iRemainHint;
}

void PlayScreen::ResetGame() {
  if (playBtns) {
    playBtns->ChangeOneHandMode();
    playBtns->ChangeCheckError();
  }
  // Has to come before StartGame, which would otherwise load the old state again and also turns
  // off the bSaveMode that this call needs.
  RemoveSaveGame();
  StartGame();
  if (IsTutorialPuzzle()) StartTutorial();
}
