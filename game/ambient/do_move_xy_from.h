#pragma once
// Slides its object into place each time it is shown: from fGapX and fGapY units away (0 = not
// along that axis) back to where it stands. Hidden mid-slide, it is left in its place.
#include "engine/core/component.h"
#include "engine/core/fields.h"

class DoMoveXYFrom : public engine::Component {
  ENGINE_COMPONENT(DoMoveXYFrom)
 public:
  float fGapX = 0;
  float fGapY = 0;
  float fPlaySec = 0.5f;

  void DescribeFields(engine::FieldList& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void MoveStart();
};
