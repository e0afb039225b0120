#pragma once
// The puzzle board screen: the whole state of one puzzle in play, its set-up, clues, touch and
// keypad input, edits with undo and redo, lives and hints, the end of the puzzle, the saved play
// state and the board's views. One class; its definition is split over play_screen_*.cpp by
// concern.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/gfx/picture.h"
#include "game/play/block.h"
#include "game/play/board_records.h"
#include "game/play/undo_history.h"
#include "game/shell/game_screen.h"

namespace engine {
class Image;
class Text;
class CanvasGroup;
class GridLayoutGroup;
}  // namespace engine

class GameManager;
class PlayBtns;
class KeyPadEvent;
class LineClearEffect;
class CompleteScreen;
class PopupPause;
class PopupSet;
class PopupHowtoGame;

class PlayScreen : public GameScreen, public UndoHistory {
  ENGINE_COMPONENT(PlayScreen)
 public:
  using DataBack = ::DataBack;

  PlayScreen();
  ~PlayScreen() override;
  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;  // the keyboard's arrow, fill, cross and apply keys drive the keypad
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
  void BackExeReset(bool bNow);
  // The undo and redo buttons' work (PlayBtns forwards its presses here).
  void Click_Undo();
  void Click_Redo();

  // --- End of an action and of the puzzle
  void CheckGameEnd(bool bHint);
  void CheckClearLine(bool bHint);
  void GameEndDelay();
  void GameEnd();
  void CheckClearLineEnd();
  void CompleteAniProcess2();
  void drawDotXEnd(int ic, int ir);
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
  void drawDotX(int iType, int ic, int ir, float fDelay);
  void ResetBlockColor();
  void ResetGameController();

  // Fill colours of completed clues and line effects, by fill style.
  static const std::array<engine::Color, 6> COMPLETED_NUM_BG_COLOR;
  static constexpr engine::Color INI_NUM_BG_COLOR{1, 1, 1, 0.06f};
  static constexpr engine::Color INI_NUM_BG_COLOR_END{1, 1, 1, 0};

  // --- Board state
  int iCol = 0;  // rows
  int iRow = 0;  // columns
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
  std::vector<Block> blocks;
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
  void AutoCross(int row, int column);
  // Edits
  UndoEntry EntryOf(int row, int column) const;
  void CommitEdit(std::vector<UndoEntry> before, std::vector<UndoEntry> after, int r0, int w0);
  void CountFill(int row, int column, int delta);
  // Views
  void BuildViewPools();
  void LayoutViews();
  void ClearBoardViews();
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

  engine::Vec2 selSize_{48, 48};
  float topMenuRestY_ = 0,
        playBtnsRestY_ =
            0;  // where the slide-in animations end  // the selection rectangle's size, which decides the edited cells
  int lifeModeSetting_ = 0;  // "iCheckError" as the board last took it
  struct Animations;
  std::unique_ptr<Animations> anim_;
};
