#pragma once
// The pause dialog over the board: try again, exit to the chapter map, or resume.
#include <string>

#include "game/shell/game_screen.h"

class PlayScreen;

class PopupPause : public GameScreen {
  ENGINE_COMPONENT(PopupPause)
 public:
  PlayScreen* playScreen = nullptr;
  std::string sType;

  void DescribeFields(engine::FieldList& fields) override;
  void Awake() override;
  void EscapeButton() override { Button_Close(); }

  void Button_Restart() { Choose("Reset"); }
  void Button_List() { Choose("List"); }
  void Button_Close() { Choose("Close"); }

 private:
  void Choose(const std::string& choice);
};
