#pragma once
// The chapter map, the hub of the game: the viewed chapter's number, title and painted map, the
// row of progress steps that fills as its puzzles are cleared (opening a new step plays a
// banner), and the buttons into the stage list, the story, the settings and chapter paging.
// Set-up and buttons: main_screen.cpp; the step row: main_screen_steps.cpp; paging:
// main_screen_paging.cpp.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/shell/game_screen.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine
class BgCon;
class GameManager;
class ListView;
class StoryView;

class MainScreen : public GameScreen {
  ENGINE_COMPONENT(MainScreen)
 public:
  engine::CanvasGroup* canvasGroup = nullptr;  // "Content"
  float fAniScene = 1.0f;
  float fAniStep = 0.5f;
  float fAniStep2 = 1.0f;
  float fAniChagneBg = 8.0f;
  bool isFading = false;
  BgCon* bgCon = nullptr;
  engine::Image* rImgFade = nullptr;
  engine::Text* tChapter = nullptr;
  engine::Text* tSubtitle = nullptr;
  engine::CanvasGroup* cgUi1 = nullptr;
  engine::RectTransform* rtUi1 = nullptr;
  engine::CanvasGroup* cgUi2 = nullptr;
  engine::RectTransform* rtUi = nullptr;
  ListView* listView = nullptr;
  StoryView* storyView = nullptr;
  engine::RectTransform* rtStepOpen = nullptr;
  engine::CanvasGroup* cgStepOpen = nullptr;
  engine::RectTransform* rtText = nullptr;
  engine::Text* tStepOpenNum = nullptr;
  engine::Animator* aniLockOpen = nullptr;
  engine::Image* btnStoryImg = nullptr;
  engine::Image* btnPuzzleImg = nullptr;

  std::vector<engine::GameObject*> goDots;  // lit marks, index chapter - 1
  engine::Button* btnR = nullptr;
  engine::Button* btnL = nullptr;
  int iNowChapter = -1;
  int iBeforChapter = -1;
  std::array<engine::Image*, 3> imgFill{};
  std::array<engine::GameObject*, 4> goOpen{};
  std::array<engine::Image*, 4> goSel{};
  std::array<int, 3> aSplit{};
  int iStepOpen = 1;
  engine::GridLayoutGroup* glLineDis = nullptr;
  engine::GridLayoutGroup* glLine = nullptr;
  engine::GameObject* goLineDis1 = nullptr;
  engine::GameObject* goLineDis2 = nullptr;
  bool bStepChangMode = false;
  bool bTweening = false;
  bool bStepHelpWaiting = false;  // help page 3 is due once the list is closed
  int iNowAni = 0;
  int iTotalSplit = 0;
  int iStepSplit = 0;
  int iClearTotal = 0;
  int iStepOpenNow = 1;
  int iShowStep = 1;
  engine::Color colorAlpha0{1, 1, 1, 0};
  std::vector<engine::Color> aBtnPuzzleColors;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void EscapeButton() override;

  // Step row (main_screen_steps.cpp).
  void IniSetFillStep();
  void ChangeProgressStep();
  void ClickBtnChangeStepImg(int iSel);
  void ChangeStepImage();
  int GetClearTotalNum() const;
  bool IsProgressChapter() const;

  void GotoPlayScreen();
  void SetBtnStoryShow(bool show);
  void SetBtnIntroStory(bool show);
  void SetIntroStoryEnd();
  void ResetColorStoryBtn();
  void BackButton();
  void SetButton();
  void StoryButton();
  void PuzzleButton();

  // Chapter paging (main_screen_paging.cpp).
  void ButtonChapterMove(const std::string& sType, bool bPlaySound);
  void ButtonChapterMove10();
  void SetPageMoveBtn();
  // The move into the next chapter after its dialog closed; no input guard applies.
  void ChapterHandOver();
  void OpenIntroStory();
  // Shows help page 3 if it waited for the list to close.
  void ShowWaitingStepHelp();

 private:
  void BuildSequences();
  void FindWidgets();
  void CloseHelp();
  void ShowHeader();
  void ShowFinished();
  void HideFinished();
  engine::CanvasGroup* MapHost() const;
  void ShowRing(int step, float alpha);
  void ShowStepPicture(int step, float alpha);
  void HideStepPictures();
  void FadeStepPicture(int step, float duration);
  void KillCycleTweens();
  void SetOpenBox();
  void SetOpenBoxNext();
  void OnSetOpenAniComplete();
  void OnCompleteCangeStepNormal();
  void OnCompleteCangeMapEnd();
  void DelayOpenStepAni();
  void OnCompleteCangeStep();
  void TweenBar(int step, float fill, float duration);
  void SetChapterInfo(const std::string& sType);
  void ChapterMoveEnd1();
  void ChapterMoveEnd2();

  GameManager* gm_ = nullptr;
  engine::Sequence sceneIn_;
  engine::Sequence sceneOut_;
  engine::Sequence stepText_;
  bool set_ = false;
};
