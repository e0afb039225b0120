#pragma once
// Puts its object on an origin object and sends it to a target over half a second; for layouts
// and animations that want something to fly from one place to another.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

class ClearMover : public engine::Component {
  ENGINE_COMPONENT(ClearMover)
 public:
  engine::Vec3 v3;                      // the start position (z -1: in front)
  engine::GameObject* trOri = nullptr;  // the origin object
  engine::GameObject* tfTarget = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void IniPos();
};
