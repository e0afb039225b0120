// Lives in life mode, the loss of a puzzle, and hints.
#include <algorithm>

#include "engine/core/random.h"
#include "game/play/hint_rules.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"
#include "game/shell/screen_mgr.h"

// Takes lives, closes a lost puzzle and spends hints. A hint gathers the solution cells that are
// still empty and uncrossed, lets PickHintCells choose among them at random, and turns the choice
// into an edit that is committed before it is drawn. Both a lost life and a hint finish by asking
// CheckGameEnd.
void PlayScreen::SetLifeNumReduce(int /*iwrongNum*/) {
  --iRemainLife;
  ShowHearts();  // the lost life stays as an empty heart
  CheckGameEnd(false);
}

void PlayScreen::GameEndFail() {
  CancelInvoke();
  bEnd = true;
  bDownV = bDownX = false;
  RestartExit();
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Fail, false, 0.5f);
}

void PlayScreen::Clicked_Hint() {
  if (isFading || bEnd) return;
  if (iRemainHint <= 0) {
    if (playBtns) playBtns->CheckHintStatus(false);
    return;
  }
  PlayEfx("basic_button");
  std::vector<CellPos> candidates;
  for (int row = 0; row < iCol; ++row)
    for (int column = 0; column < iRow; ++column) {
      const CellRecord& cell = aD[row][column];
      if (cell.iAns == 1 && cell.iFrame == kFrameEmpty && cell.iXFrame == kNotCrossed)
        candidates.emplace_back(row, column);
    }
  // Leaving before the count goes down means a hint is not spent when the remaining solution cells
  // are all filled or crossed.
  if (candidates.empty()) return;
  --iRemainHint;
  ShowHintCount();
  if (iRemainHint == 0 && playBtns) playBtns->CheckHintStatus(false);
  ShowHint(PickHintCells(std::move(candidates), iOnceHintNum,
                         [](int remaining) { return engine::Random::Range(0, remaining); }));
}

void PlayScreen::ShowHint(const std::vector<std::pair<int, int>>& aList) {
  Edit edit = HintEdit(aD, aNo, aList, iLifeMode == 1);
  CommitEdit(edit);
  DrawEdit(edit, 0);
  ResetBlock();
  CheckGameEnd(true);
}
