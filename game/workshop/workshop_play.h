#pragma once
// A puzzle of the player's own on the normal board. The workshop starts it; the board, the clear
// screen and the fail screen ask Active() to keep the chapters' progress out of it, save its play
// state and its clear into the puzzle's own file, and lead back to the workshop.
#include <string>

#include "game/shell/screen_mgr.h"
#include "game/workshop/workshop_puzzle.h"

class GameManager;

namespace workshop {

class WorkshopPlay {
 public:
  // The puzzle being played, nullptr while a chapter's puzzle is.
  static const WorkshopPuzzle* Active();
  // Fills the board's grids in the game state from the puzzle and makes it the active one.
  static void Begin(const WorkshopPuzzle& puzzle, GameManager& gm);
  static void End();
  // Where leaving the board goes: back to the workshop while one is active, else to the map.
  static ScreenMgr::ScreenId ScreenAfterBoard();

  static std::string Title();  // its name, or the default name for an unnamed one
  static void SavePlayState(const std::string& text);
  static void MarkSolved();  // also drops the play state
};

}  // namespace workshop
