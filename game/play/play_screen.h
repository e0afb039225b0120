#pragma once
// The puzzle board screen: the whole state of one puzzle in play, its set-up, clues, touch and
// keypad input, edits with undo and redo, lives and hints, the end of the puzzle, the saved play
// state and the board's views. One class; its definition is split over play_screen_*.cpp by
// concern. What an action does to the cells is computed by the rules of edit_rules.h; the screen
// commits the result, then updates its views.
//
// Names of the board, as the rest of the game knows them:
//   iCol, iRow        the number of rows and the number of columns (in that order)
//   aD                the cells by row then column: iFrame (kFrameEmpty, kFrameFilled,
//                     kFrameError), iXFrame (kNotCrossed, kCrossed), iAns (part of the picture)
//   aNo               normal mode's fills as 1s, which the clues compare with the solution
//   aData, aData2     the solution, and the copy the clues read
//   aTxt_L, aTxt_U    the clues of the rows (left) and of the columns (up)
//   aLe, aUe          1 while a row / column is complete
//   aEndX, aEndY      rows / columns completed by the current action (their sweeps)
//   aXCheck           "row_column" of the cells crossed automatically in the current action
//   aXRnum, aYRnum    per row / column: solution cells (iRnum) and filled ones (iRnum2)
//   iRNum, iRcount    solution cells of the puzzle and how many are filled
//   iWNum             filled or marked cells outside the solution
//   iStartX/Y, iMoveX/Y  1-based column / row of the selection's start and end cell; the end
//                     cell is also the keypad's cursor
//   iConType          1 touch, 2 keypad; bFMode / bXMode: the fill or the cross tool
//   history           the undo records (aBack, aDNow) and the position in them (iBackNum)
//   ChangeDataUp      applies the tool to the selection
//   JesiNum           computes the clues; ShowPuzzleNum2 (normal mode) and ShowPuzzleNum (life
//                     mode) refresh the lines of one cell; SetEndLine_L / _U cross complete lines
//   drawDotX          draws one cell (Dot)
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/gfx/picture.h"
#include "engine/tween/tween.h"
#include "game/play/board_layout.h"
#include "game/play/board_records.h"
#include "game/play/edit_rules.h"
#include "game/play/undo_history.h"
#include "game/shell/game_screen.h"

namespace engine {
class Image;
class Text;
class CanvasGroup;
class GridLayoutGroup;
}  // namespace engine

class BoardCells;
class GameManager;
class PlayBtns;
class KeyPadEvent;
class LineClearEffect;
class CompleteScreen;
class PopupPause;
class PopupSet;
class PopupHowtoGame;
class LifeModeNote;

// What drawDotX draws on one cell.
enum class Dot { Clear = 1, Cross = 2, Error = 3, Fill = 4 };

// The ways back to the board that ReturnPause takes.
namespace BoardReturn {
inline constexpr const char* kSet = "Set";
inline constexpr const char* kReset = "Reset";
inline constexpr const char* kReward = "Reward";
inline constexpr const char* kList = "List";
}  // namespace BoardReturn

class PlayScreen : public GameScreen {
  ENGINE_COMPONENT(PlayScreen)
 public:
  using DataBack = ::DataBack;

  PlayScreen();
  ~PlayScreen() override;
  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;  // the keyboard's arrow, fill, cross and apply keys drive the keypad
  bool NeedsEveryFrame() const override { return false; }
  void EscapeButton() override;

  // --- Set-up (entering the screen, a new puzzle, a restart)
  void SetupGameIni();
  void StartGame();
  void ResetGame();
  bool IsTutorialPuzzle() const;

  // --- Clues
  void JesiNum();
  void ResetBlock();
  void ShowPuzzleNum2(int iX, int iY, int iCheckEnd);
  void ShowPuzzleNum(int iX, int iY);
  void SetEndLine_L(int iN);
  void SetEndLine_U(int iN);
  void StartEndLineEffect(engine::Image* targetImg);

  // --- Pointer input (called by ClickArea)
  void CheckMouseDown();
  void CheckMouseDrag();
  void CheckMouseUp();
  void CheckMouseExit();
  void SetDefaultDrag();

  // --- Edits, undo and redo
  void ChangeDataUp();
  // Applies one undo or redo record: its counters and cells.
  void BackExeReset(const DataBack& record);
  // The undo and redo buttons' work (PlayBtns forwards its presses here).
  void Click_Undo();
  void Click_Redo();

  // --- End of an action and of the puzzle
  void CheckGameEnd(bool bHint);
  void CheckClearLine(bool bHint);
  void GameEndDelay();
  void RecordClear();  // the clear of a newly solved puzzle into the progress, with its upload
  void GameEnd();
  void CheckClearLineEnd();
  void CompleteAniProcess2();
  void drawDotXEnd(int row, int column);
  void NextClearGame();
  engine::Color GetRandomEffectColor() const;

  // --- Lives and hints
  void SetLifeNumReduce(int iwrongNum);
  void GameEndFail();
  void Clicked_Hint();
  void ShowHint(const std::vector<std::pair<int, int>>& aList);

  // The selection rectangle: its top-left corner in board coordinates and its size, which
  // decides the cells the next ChangeDataUp edits.
  void PlaceSelection(engine::Vec2 topLeft, engine::Vec2 size);

  // --- Keypad cursor (KeyPadEvent drives these)
  void MoveCursor(int iDirX, int iDirY);
  void PlaceCursorViews(bool moveColumn, bool moveRow);

  // --- Saving and the play controls
  void SavePlayingGame();
  void RemoveSaveGame();
  void SettingChange();
  void ReturnPause(const std::string& sType);
  void PauseButton();
  void SetButton();
  void SetBtnInOutAni();

  // Plays a sound effect by name.
  void PlayEfx(const std::string& name) const;

  // --- Views
  void CreateLine(int width, int height, int cellSize);
  void drawDotX(Dot iType, int row, int column, float fDelay);
  void ResetBlockColor();
  void ResetGameController();

  // Fill colours of completed clues and line effects, by fill style.
  static const std::array<engine::Color, 6> COMPLETED_NUM_BG_COLOR;
  static constexpr engine::Color INI_NUM_BG_COLOR{1, 1, 1, 0.06f};
  static constexpr engine::Color INI_NUM_BG_COLOR_END{1, 1, 1, 0};

  // --- Board state
  int iCol = 0;  // rows
  int iRow = 0;  // columns
  UndoHistory history;
  int iCellSize = 48;
  engine::Vec2 v2BgSize{480, 480};
  std::vector<std::vector<int>> aData;   // the solution
  std::vector<std::vector<int>> aData2;  // its copy, read by life mode's clues
  std::vector<std::vector<CellRecord>> aD;
  std::vector<std::vector<int>> aNo;
  std::vector<std::vector<int>> aTxt_L, aTxt_U;
  std::vector<int> aLe, aUe;
  std::vector<int> aEndX, aEndY;
  std::vector<std::string> aXCheck;
  std::vector<LineRecord> aXRnum, aYRnum;
  int iRNum = 0;
  int iRcount = 0;
  int iWNum = 0;
  static constexpr int kTutorialLives = 6;  // hidden; the tutorial never ends on FAIL
  int iLifeNum = 3;
  int iRemainLife = 3;
  int iRemainHint = 3;
  int iOnceHintNum = 3;
  int iLifeMode = 0;
  int iBlockColor = 0;
  int iAutoXMode = 1;
  int iOneHandMode = 0;
  int iMoveX = 1, iMoveY = 1;
  int iStartX = 1, iStartY = 1;
  int iMoveXDir = 0, iMoveYDir = 0;
  bool bFMode = true, bXMode = false;
  int iConType = 1;
  bool bEnd = false;
  bool isFading = false;
  bool bSaveMode = false;
  bool bReturnSet = false;
  std::string sReturnType;
  int iEndEffectCount = 0;
  int clueMaxFontSize = 36;

  // Input
  engine::Vec3 vecPos{};
  int iS_x = 0, iS_y = 0;
  int iXOld = 0, iYOld = 0;
  std::string sMoveDir;
  bool bDown = false;
  bool bDownV = false, bDownX = false;

  // Timings and texts
  float fAniScene = 1.0f;
  float fGameClearAniDelay = 1.0f;
  float fDelayAniGap = 0.02f;
  std::string textColorOn = "#FFFFFF";
  std::string textColorOff = "#797979";
  std::string textColorTwo = "#FFF504";

  // --- Views (built once, laid out for each puzzle)
  BoardCells* boardCells = nullptr;
  std::vector<engine::Tween> cellPops;  // each cell's fill pop, stopped before its next one
  std::vector<engine::Image*> listUpNum, listLeftNum;
  std::vector<engine::Text*> upText, leftText;
  std::vector<KeyPadEvent*> keypadKeys;
  std::vector<engine::Tween> upFlash, leftFlash;  // the clue slots' completion flashes
  std::vector<engine::GameObject*> gridLineH, gridLineV;
  engine::GameObject* goSel = nullptr;
  engine::RectTransform* rtS = nullptr;
  engine::GameObject* lineX = nullptr;
  engine::RectTransform* rtX = nullptr;
  engine::GameObject* lineY = nullptr;
  engine::RectTransform* rtY = nullptr;
  engine::GameObject* goSelNum = nullptr;
  engine::Text* textSelNum = nullptr;
  engine::GameObject* goLife = nullptr;
  std::vector<engine::GameObject*> lifes;
  // A life left and a life lost: the board shows every life it started with, lost ones empty.
  engine::PicturePtr heartFull, heartEmpty;
  LifeModeNote* lifeNote = nullptr;  // what a heart is, said once on the first life-mode puzzle
  engine::Text* tHintNum = nullptr;
  engine::Text* tStageNum = nullptr;
  engine::GameObject* goBoard = nullptr;
  engine::GameObject* goBoardPos = nullptr;
  engine::GameObject* goBoardEffect = nullptr;
  std::deque<LineClearEffect*> rtLineX, rtLineY;
  std::vector<LineClearEffect*> rtLineX2;
  engine::GridLayoutGroup* gridBlock = nullptr;
  engine::PicturePtr texDot2;
  std::vector<engine::CanvasGroup*> endGroup;  // three groups faded out at a clear
  PlayBtns* playBtns = nullptr;
  CompleteScreen* completeScreen = nullptr;
  PopupPause* popupPause = nullptr;
  PopupSet* popupSet = nullptr;
  PopupHowtoGame* howToPopup = nullptr;
  engine::RectTransform* rtTopMenu = nullptr;
  engine::CanvasGroup* cgTopMenu = nullptr;
  engine::RectTransform* rtPlayBtns = nullptr;
  engine::CanvasGroup* cgPlayBtns = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;

  GameManager* gm = nullptr;

 private:
  // Set-up
  void OnEntranceDone();
  void StartTutorial();
  void WireControls();
  void ApplyResume(const std::string& text);
  // Clues
  void RefreshLineClue(bool row, int index, bool complete, const std::vector<bool>& satisfied, bool autoCross);
  // Edits
  std::vector<CellPos> SelectedRun() const;
  void CommitEdit(const Edit& edit);
  void RefreshClues(const Edit& edit, const std::vector<CellPos>& run);
  void CrossAutomatically(const std::vector<CellPos>& cells);
  // Views
  void BuildViewPools();
  void ReadBoardFrame();
  void FitBoardToClues();
  void LayoutViews();
  void PlaceBoard();
  void ClearBoardViews();
  void DrawEdit(const Edit& edit, float fillGap);
  void FitStrokes();
  void SetClueLabel(bool row, int index, const std::string& text);
  void SetClueBackground(bool row, int index, engine::Color color);
  engine::Image* ClueBackground(bool row, int index) const;
  void ShowHearts();
  void ShowSelection(bool shown);
  void ShowHintCount();
  void SetStageTitle();
  void PlaceColumnHighlight(float x);
  void PlaceRowHighlight(float y);
  void SetSelectionSize(engine::Vec2 size);
  void ShowBadge(bool shown);
  void MoveBadge(engine::Vec2 position);
  void SetBadgeText(int count);
  void ShowButtonBar(bool shown);
  void ClearPicture();
  void BuildSequences();
  void RestartEntrance();
  void RestartExit();
  void RestartClearFade();
  engine::Vec2 PointerOnBoard() const;
  void ShowBanner(bool show) const;

  engine::Vec2 selSize_{48, 48};  // the selection rectangle's size, which decides the edited cells
  bool crossPress_ = false;                    // the press under way crosses (right or middle button)
  BoardFrame frame_;                           // the usual board, as the scene places it
  BoardLayout layout_;                         // the board for the puzzle's clues
  float lifeRestX_ = 0, lifeNoteRestX_ = 0;    // the hearts and their note beside the usual board
  engine::Vec2 clickBeyond_;                   // how much larger than the grid its drag area is
  float strokeScale_ = 0;                      // the window's pixels per unit the strokes were fitted to
  float topMenuRestY_ = 0, playBtnsRestY_ = 0;  // where the slide-in animations end
  int lifeModeSetting_ = 0;                     // "iCheckError" as the board last took it
  struct Animations;
  std::unique_ptr<Animations> anim_;
};
