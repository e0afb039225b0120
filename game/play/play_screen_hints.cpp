// Lives in life mode, the loss of a puzzle, and hints.
#include <algorithm>

#include "engine/core/random.h"
#include "game/play/hint_rules.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"
#include "game/shell/screen_mgr.h"

void PlayScreen::SetLifeNumReduce(int /*iwrongNum*/) {
  if (iRemainLife >= 1 && iRemainLife <= static_cast<int>(lifes.size()) && lifes[iRemainLife - 1])
    lifes[iRemainLife - 1]->SetActive(false);
  --iRemainLife;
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
  std::vector<std::pair<int, int>> candidates;
  for (int r = 0; r < iCol; ++r)
    for (int c = 0; c < iRow; ++c)
      if (aD[r][c].iAns == 1 && aD[r][c].iFrame == 1 && aD[r][c].iXFrame == 1) candidates.emplace_back(r, c);
  if (candidates.empty()) return;
  --iRemainHint;
  ShowHintCount();
  if (iRemainHint == 0 && playBtns) playBtns->CheckHintStatus(false);
  ShowHint(PickHintCells(std::move(candidates), iOnceHintNum,
                         [](int remaining) { return engine::Random::Range(0, remaining); }));
}

void PlayScreen::ShowHint(const std::vector<std::pair<int, int>>& aList) {
  const int r0 = iRcount, w0 = iWNum;
  std::vector<UndoEntry> before, after;
  for (auto [r, c] : aList) {
    if (iLifeMode == 0) before.push_back(EntryOf(r, c));
    aD[r][c].iFrame = 2;
    aNo[r][c] = 1;
    if (iLifeMode == 0) after.push_back(EntryOf(r, c));
    ++iRcount;
    ++aXRnum[r].iRnum2;
    ++aYRnum[c].iRnum2;
    drawDotX(4, r, c, 0);
  }
  if (iLifeMode == 0 && !aList.empty()) CommitEdit(std::move(before), std::move(after), r0, w0);
  ResetBlock();
  CheckGameEnd(true);
}
