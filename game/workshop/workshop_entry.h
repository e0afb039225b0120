#pragma once
// The WORKSHOP button of the title and of the map: opens the workshop over the screen it sits
// on. A file dropped on the window (or given with --import) while that screen shows opens the
// workshop too, which then takes the file.
#include "engine/core/component.h"
#include "engine/core/fields.h"

class GameScreen;

class WorkshopEntry : public engine::Component {
  ENGINE_COMPONENT(WorkshopEntry)
 public:
  void DescribeFields(engine::FieldList&) override {}
  void Awake() override;
  void Update() override;
  bool NeedsEveryFrame() const override { return false; }
  void Open();

 private:
  GameScreen* host_ = nullptr;
};
