#pragma once
// Base of every screen and dialog: its identity and what the back key does on it.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "game/shell/screen_mgr.h"

// A page with nothing of its own but its identity can use GameScreen itself.
class GameScreen : public engine::Component {
  ENGINE_COMPONENT(GameScreen)
 public:
  ScreenMgr::ScreenId id = ScreenMgr::ScreenId::Empty;
  ScreenMgr::ScreenId ID() const { return id; }

  void Show();
  void Hide();
  virtual void EscapeButton() {}

  void DescribeFields(engine::FieldList& fields) override;
};
