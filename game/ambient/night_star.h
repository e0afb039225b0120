#pragma once
// A twinkling star: it grows out of nothing near its resting place, shrinks away again, and
// waits before the next twinkle; the pause always outlasts the twinkle, so one never cuts
// another short.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

class NightStar : public engine::Component {
  ENGINE_COMPONENT(NightStar)
 public:
  engine::RectTransform* rt = nullptr;  // its own rect
  float fIniScale = 0;                  // size of the current twinkle
  float fDelay = 0;                     // length of the current twinkle's growth, seconds
  engine::Vec2 v2Ori;                   // resting local position

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ChangeMode();

 private:
  void ScheduleNext(float delay);
  engine::Tween grow_, shrink_;
};
