#pragma once
// The settings popup. It closes and hands the stored settings to a running puzzle.
#include "game/shell/game_screen.h"

class PlayScreen;

class PopupSet : public GameScreen {
  ENGINE_COMPONENT(PopupSet)
 public:
  PlayScreen* playScreen = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void OnEnable() override;
  void EscapeButton() override { ClickExit(); }
  void ClickExit();
};
