#pragma once
// The item views of the stage list, made once with the list and filled again for every page:
// NormalInfo (a small stage), Bignfo (a big stage as a grid of up to 8 x 4 cells) and the
// SplitInfo view (one cell; not the catalogue's Picross::SplitInfo). Each finds its parts below
// its object when bound.
#include <array>
#include <string>
#include <vector>

#include "engine/gfx/picture.h"

namespace engine {
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Picross {
struct Stage;
}

// Whether an item shows as cleared: every item of a chapter older than the progress chapter is.
bool ItemCleared(bool recordCompleted);
// Whether a puzzle's clear slot has a saved play state.
bool HasSave(int clearIdx);
// Shows a picture on an image at an alpha (nullptr hides the picture).
void ShowPicture(engine::Image* image, const engine::PicturePtr& picture, float alpha);
void SetAlpha(engine::Image* image, float alpha);
void SetAlpha(engine::Text* text, float alpha);

// The clear-line flash shared by both kinds of item.
struct ClearLine {
  engine::RectTransform* rtLine2 = nullptr;
  engine::CanvasGroup* cgLine2 = nullptr;
  void Bind(engine::GameObject* flash);
  void ResetClearLine();
  void ClearLineEffect();
};

class NormalInfo {
 public:
  Picross::Stage* stageInfo = nullptr;
  int iStageIdx = 0;
  engine::GameObject* host = nullptr;
  engine::Text* nameText = nullptr;
  engine::Text* sizeText = nullptr;
  engine::Text* infoTxt = nullptr;
  engine::GameObject* saveMark = nullptr;
  engine::Image* stageImage = nullptr;
  engine::Image* bgWhite = nullptr;
  engine::Image* bgWhite2 = nullptr;
  ClearLine line;

  void Bind(engine::GameObject* item, int nameFontSize);
  // Draws stage (index stageIdx of the chapter) with its number text; alphas of the backings.
  void Draw(Picross::Stage& stage, int stageIdx, const std::string& entry, float alphaEnd, float alphaIni);
  void UpdateSaveMark(const Picross::Stage& stage);
  void ResetClearLine() { line.ResetClearLine(); }
  void ClearLineEffect() { line.ClearLineEffect(); }
};

class SplitInfo {
 public:
  engine::GameObject* goHost = nullptr;
  engine::Text* sizeText = nullptr;
  engine::GameObject* saveMark = nullptr;
  engine::Image* stageImage = nullptr;
  engine::Image* bgWhite = nullptr;
  engine::Image* bgWhite2 = nullptr;
  int iSplitIdx = 0;

  void Bind(engine::GameObject* cell, int index);
  // Draws sub-puzzle iSplitIdx of stage.
  void Draw(Picross::Stage& stage, float alphaEnd, float alphaIni);
  void UpdateSaveMark(const Picross::Stage& stage);
};

class Bignfo {
 public:
  static constexpr int kCells = 32;
  engine::RectTransform* rtBig = nullptr;
  engine::GridLayoutGroup* gridLayout = nullptr;
  engine::CanvasGroup* cgStageButtonHolder = nullptr;
  engine::CanvasGroup* cgLineC = nullptr;
  engine::CanvasGroup* cgLineR = nullptr;
  std::vector<engine::RectTransform*> line_c;  // 3 lines between cell rows
  std::vector<engine::RectTransform*> line_r;  // 7 lines between cell columns
  engine::Image* bgWhite = nullptr;
  engine::Image* completedImage = nullptr;
  Picross::Stage* stageInfo = nullptr;
  int iStageIdx = 0;
  engine::Text* nameText = nullptr;
  engine::Text* infoTxt = nullptr;
  std::vector<SplitInfo> stageBtnList;
  ClearLine line;

  void Bind(engine::GameObject* item, int nameFontSize);
  // Draws stage on a grid of columns x rows cells of edge e.
  void Draw(Picross::Stage& stage, int stageIdx, int columns, int rows, float e, float alphaEnd, float alphaIni);
  void SetNameText();
  void ResetClearLine() { line.ResetClearLine(); }
  void ClearLineEffect() { line.ClearLineEffect(); }
};
