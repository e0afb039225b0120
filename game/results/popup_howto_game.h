#pragma once
// The how-to-play tutorial over the first puzzle: ten pages. Two explain the clues, then each
// line page asks for one line of the board (only its cells are open, drags are held to its
// direction, and the page moves on by itself once the line's required cells are filled); an
// explanation sits between the first two lines and a closing page ends it.
//
// Covers dim what a page does not use and refuse touches there; they are laid over the board's
// cells and its button bar each time a page is shown, so they follow the board's layout. The
// explanation and NEXT sit above the board, clear of every cell, clue and control in use.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
class PlayScreen;

class PopupHowtoGame : public engine::Component {
  ENGINE_COMPONENT(PopupHowtoGame)
 public:
  using CheckLine = std::vector<std::array<int, 3>>;  // (row, column, required)
  static constexpr int kLastPage = 9;

  engine::CanvasGroup* canvasGroup = nullptr;  // of "Container"
  engine::Sequence sceneIn, sceneOut;
  float fAniScene = 0.5f;
  bool isFading = false;
  PlayScreen* playScreen = nullptr;
  std::vector<engine::GameObject*> pages;  // 0 ... 9
  std::vector<engine::Text*> infoTexts;    // the explanations of pages 0 ... 8
  std::vector<engine::GameObject*> masks;  // covers; a touch inside an active one is refused
  int currentPage = 0;
  std::vector<std::string> dirList;
  std::vector<CheckLine> checkLines;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  // Ends the tutorial once the chapter map is the active screen; lays the covers again when the
  // board moves (the window changed shape).
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }  // follows the screens and the board

  std::string GetMoveDir() const;
  CheckLine GetCurrentCheckLine() const;
  bool CanTouch() const;
  void OpenNextPage();
  void NextButton();
  void EndTutorial();

 private:
  void BuildScript();
  void BuildSequences();
  void SetTexts();
  void ShowPage(int page, bool shown);
  void PlaceCovers();
  void Close();

  std::vector<engine::RectTransform*> boardCovers_;  // two: either side of the open line
  engine::RectTransform* barCover_ = nullptr;
  engine::RectTransform* lineFrame_ = nullptr;  // outlines the open line
  std::array<float, 4> coveredBoard_{};         // the board's canvas rect when the covers were laid
};
