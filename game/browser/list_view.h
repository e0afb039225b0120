#pragma once
// The paged list of the viewed chapter's stages, over the chapter map: normal pages of four
// small stages and big pages of one or two big stages; arrows or a drag page it, a tap opens a
// puzzle, and coming back after a clear reveals the cleared item and moves the map's steps.
// Set-up, paging and opening: list_view.cpp; drawing and the reveal: list_view_items.cpp.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "game/browser/list_items.h"
#include "game/shell/game_screen.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
}  // namespace engine
class GameManager;
class MainScreen;

class ListView : public GameScreen, public engine::IBeginDragHandler, public engine::IEndDragHandler {
  ENGINE_COMPONENT(ListView)
 public:
  static constexpr int kDragDistance = 50;
  engine::CanvasGroup* canvasGroup = nullptr;  // "BgList", dipped by a page move
  engine::RectTransform* rtContThis = nullptr;
  engine::CanvasGroup* canvasCont = nullptr;  // the whole list, faded by show and hide
  engine::RectTransform* rtCont = nullptr;    // the panel, scaled by show and hide
  float fAniScene = 0.5f;
  bool isFading = false;
  MainScreen* mainScreen = nullptr;
  std::vector<engine::GameObject*> aDot;
  std::vector<engine::GameObject*> aDotOn;
  engine::Button* btnR = nullptr;
  engine::Button* btnL = nullptr;
  std::vector<std::string> arrangeInfo;
  std::vector<std::string> pageInfo;
  std::vector<NormalInfo> listType_1;
  std::vector<Bignfo> listType_2;
  std::array<engine::GameObject*, 2> obLists{};
  int iListType = 0;
  int iSelIdx = 0;
  int iChap = -1;
  std::array<float, 4> aBigBoxSize{100, 100, 70, 60};
  engine::GridLayoutGroup* gridLay2 = nullptr;
  // A cleared picture sits on the board's navy in full, so its pale and its dark cells both stand
  // out as they did on the board (a thin veil over the white item would hide the pale ones).
  float fbWhiteAlphaEnd = 1.0f;
  float fbWhiteAlphaIni = 0.3f;
  float fDelayAni = 0.5f;
  std::array<engine::Color, 2> colorW{engine::Color{1, 1, 1, 0.3f},
                                      engine::Color{26 / 255.0f, 37 / 255.0f, 57 / 255.0f, 0.3f}};
  bool bDragStart = false;
  bool bBeforePlay = false;
  float iStart = 0;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void EscapeButton() override { ClickExit(); }
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  void GetNowPage();
  void SetPageDot();
  void SetPageMoveBtn();
  void ClickPageMove(const std::string& sType);
  void ClcikList(int idx, int iSplitIdx);
  void UpdateSavemark();
  void ClickExit();
  void ShowNextOut();
  int PageCount() const { return static_cast<int>(pageInfo.size()); }
  // Opens the list on the page and item of the active stage, to reveal a clear made without
  // the list (a puzzle opened by --play).
  void OpenOnActiveStage();

  // list_view_items.cpp
  void SetPageContent();
  void UpdateCompleteButtonImage();
  void ChangePuzzleBgColor();

 private:
  void BuildSequences();
  void BuildItems();
  void LayOutChapter();
  void LayOutOnActiveStage();
  void ListShown();
  void ListHidden();
  std::vector<std::string> PageEntries() const;
  bool MapFading() const;

  GameManager* gm_ = nullptr;
  engine::Sequence sceneIn_;
  engine::Sequence sceneOut_;
  engine::Sequence seqPageMove_;
  bool set_ = false;
  bool openOnActiveStage_ = false;
};
