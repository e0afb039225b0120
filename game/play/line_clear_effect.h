#pragma once
// A strip of up to 20 dots laid over one row ("LineX_n") or column ("LineY_n") of the board,
// lit outwards from one cell when the line completes.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class CanvasGroup;
}  // namespace engine

class LineClearEffect : public engine::Component {
  ENGINE_COMPONENT(LineClearEffect)
 public:
  static constexpr float TWEEN_DELAY = 0.02f;

  std::string sType;  // "LineX" or "LineY"
  int iCellSize = 48;
  int iPuzzleNum = 10;
  std::vector<engine::Image*> cells;
  std::vector<engine::RectTransform*> cellsrt;
  engine::Sequence aniSequence;
  float fAlphaIni = 0.4f;
  engine::CanvasGroup* canvasGroup = nullptr;
  int idx = 0;
  int iMoveX = 1, iMoveY = 1;
  engine::Color selColorNumBg;

  void DescribeFields(engine::FieldList& fields) override;
  void SetStartSize(int iSize, int iCount);
  void StartEffect(engine::Color color, int idx2, int iMoveX2, int iMoveY2, float fDelay);
  // The sweep itself, run fDelay after StartEffect.
  void PlayEffect();

  bool IsRow() const { return sType == "LineX"; }
};
