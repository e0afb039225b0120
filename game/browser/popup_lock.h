#pragma once
// The locked-chapter dialog: the next chapter opens once the current one is cleared. It shakes
// once it is fully shown.
#include "game/browser/map_dialog.h"

namespace engine {
class Animator;
}

class PopupLock : public MapDialog {
  ENGINE_COMPONENT(PopupLock)
 public:
  engine::Animator* aniShake = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override { Button_Close(); }
  void Button_Close();

 private:
  engine::Sequence sceneIn_;
  engine::Sequence sceneOut_;
  bool set_ = false;
};
