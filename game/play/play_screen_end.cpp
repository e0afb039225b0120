// The end of every action (line sweeps, saving, solved or lost) and the clear sequence.
#include <algorithm>

#include "engine/platform/player_prefs.h"
#include "game/catalogue/picross_mgr.h"
#include "game/play/line_clear_effect.h"
#include "game/play/play_screen.h"
#include "game/progress/game_manager.h"
#include "game/results/complete_screen.h"
#include "game/results/popup_howto_game.h"
#include "game/shell/screen_mgr.h"
#include "game/workshop/workshop_play.h"

// Ends an action in one of four ways: the tutorial's page check, a loss, a save of the unfinished
// state, or the clear. The tutorial branch returns before any sweep or save.
void PlayScreen::CheckGameEnd(bool bHint) {
  if (gm && gm->bHowtoMode) {
    // A page without a target line holds a single triple and never passes.
    auto line = howToPopup ? howToPopup->GetCurrentCheckLine() : std::vector<std::array<int, 3>>{};
    if (line.size() < 5) return;
    for (std::size_t i = 0; i < 5; ++i) {
      auto [row, column, required] = line[i];
      // Only cells marked 1 must be filled. Extra fills in the others do not hold the page back.
      if (required != 1) continue;
      if (row < 0 || row >= iCol || column < 0 || column >= iRow) return;
      if (aD[row][column].iFrame != kFrameFilled) return;
    }
    howToPopup->OpenNextPage();
    if (iRcount == iRNum) {
      gm->bHowtoMode = false;
      GameEndDelay();
    }
    return;
  }
  CheckClearLine(bHint);
  // Life mode ignores iWNum, because a refused fill leaves a mark that still counts there. With
  // every solution cell filled and iWNum at 1, life mode is solved and normal mode is not.
  bool solved = iRcount == iRNum && (iLifeMode == 1 || iWNum == 0);
  // Tested before the solved case, so having no lives left loses even on a full picture.
  if (iLifeMode == 1 && iRemainLife <= 0) {
    RemoveSaveGame();
    GameEndFail();
  } else if (!solved) {
    SavePlayingGame();
  } else {
    // The save goes and the clear is recorded in one write, at the solving touch itself: a game
    // ended during the pause before the clear sequence keeps the clear.
    engine::PrefsBatch batch;
    RemoveSaveGame();
    GameEndDelay();
  }
}

// Starts the sweeps queued in aEndX and aEndY, outwards from the selection's end cell, or from the
// middle of the board after a hint. Each strip used moves to the back of its queue, so the one
// idle longest is taken next. Delays are staggered: two rows start at 0 and 0.01, and a following
// column at 0.03.
void PlayScreen::CheckClearLine(bool bHint) {
  int originX = bHint ? iRow / 2 : iMoveX;
  int originY = bHint ? iCol / 2 : iMoveY;
  engine::Color color = GetRandomEffectColor();
  float delay = 0;
  for (int row : aEndX) {
    if (rtLineX.empty()) break;
    LineClearEffect* strip = rtLineX.front();
    strip->StartEffect(color, row, originX, originY, delay);
    rtLineX.pop_front();
    rtLineX.push_back(strip);
    delay += 0.01f;
  }
  for (int column : aEndY) {
    if (rtLineY.empty()) break;
    delay += 0.01f;
    LineClearEffect* strip = rtLineY.front();
    strip->StartEffect(color, column, originX, originY, delay);
    rtLineY.pop_front();
    rtLineY.push_back(strip);
  }
}

void PlayScreen::GameEndDelay() {
  bDownV = bDownX = false;
  bEnd = true;
  isFading = true;
  // Pending calls are cancelled before GameEnd is scheduled; the other way round would cancel
  // GameEnd itself.
  CancelInvoke();
  RecordClear();
  Invoke("GameEnd", 0.5f, [this] { GameEnd(); });
}

// Marks the solved stage, or the solved piece of a split stage, and saves the progress. A workshop
// puzzle takes its own path and leaves the catalogue untouched. The completed checks keep a replay
// from marking its slot again.
void PlayScreen::RecordClear() {
  if (workshop::WorkshopPlay::Active()) return workshop::WorkshopPlay::MarkSolved();
  auto* catalogue = Picross::PicrossMgr::Instance();
  Picross::Stage* stage = catalogue ? catalogue->ActiveStage() : nullptr;
  if (gm && stage && gm->iChapter == engine::PlayerPrefs::GetInt("iChapter")) {
    auto markSlot = [this](int slot) {
      if (slot >= 0 && slot < static_cast<int>(gm->clearInfoList.size())) gm->clearInfoList[slot] = "1";
    };
    bool big = !stage->splitInfos.empty();
    if (big) {
      int k = stage->iSelBigSplit;
      if (k >= 0 && k < static_cast<int>(stage->splitInfos.size()) && !stage->splitInfos[k].completed) {
        gm->bCompleteStage = true;
        stage->splitInfos[k].completed = true;
        markSlot(stage->splitInfos[k].iClearIdx);
        auto& done = catalogue->bigCompleteIdx;
        if (std::find(done.begin(), done.end(), k) == done.end()) done.push_back(k);
        // Asked only after this piece is marked, otherwise the last piece would not complete the
        // stage.
        gm->bCompleteBigStage = stage->IsCompleted();
      }
    } else if (!stage->completed) {
      gm->bCompleteStage = true;
      stage->completed = true;
      markSlot(stage->iClearIdx);
    }
    if (gm->bCompleteStage) {
      Picross::Chapter* chapter = catalogue->ActiveChapter();
      gm->bCompleteChapter = chapter && chapter->IsCompleted();
      gm->SaveClearData(gm->bCompleteChapter);
      // The piece is sent counting from 1, since 0 stands for a stage without pieces.
      gm->SaveClearStageEvent(stage->index, big ? stage->iSelBigSplit + 1 : 0);
    }
  }
}

void PlayScreen::GameEnd() {
  bDownV = bDownX = false;
  bEnd = true;
  isFading = true;
  // Must precede CheckClearLineEnd, whose repeating call it would otherwise stop.
  CancelInvoke();
  if (lineX) lineX->SetActive(false);
  if (lineY) lineY->SetActive(false);
  if (completeScreen) completeScreen->InitializeClear();
  CheckClearLineEnd();
  PlayEfx("Puzzle_Clear1");
  RestartClearFade();
}

void PlayScreen::CheckClearLineEnd() {
  // Row sweeps start 0.06 apart, the same pace as the picture's rows, which follow one step
  // behind: row 5 sweeps at 0.30 and is drawn at 0.36.
  for (int row = 0; row < iCol && row < static_cast<int>(rtLineX2.size()); ++row)
    rtLineX2[row]->StartEffect(INI_NUM_BG_COLOR, row, iRow / 2, iCol / 2, 0.06f * row);
  iEndEffectCount = 0;
  InvokeRepeating("CompleteAniProcess2", 0.06f, 0.06f, [this] { CompleteAniProcess2(); });
}

// Draws one picture row per tick, from the top. With 10 rows the last tick comes at 0.6 and
// NextClearGame 0.3 later.
void PlayScreen::CompleteAniProcess2() {
  ++iEndEffectCount;
  int row = iEndEffectCount - 1;
  if (row < static_cast<int>(aData.size()))
    for (int column = 0; column < iRow && column < static_cast<int>(aData[row].size()); ++column)
      if (aData[row][column] == 1) drawDotXEnd(row, column);
  // Applied once per tick, after the whole row's pixels are set.
  if (texDot2) texDot2->Apply();
  if (iEndEffectCount >= iCol) {
    // The repeat has no end of its own, so the last row has to stop it.
    CancelInvoke("CompleteAniProcess2");
    Invoke("NextClearGame", 0.3f, [this] { NextClearGame(); });
  }
}

void PlayScreen::drawDotXEnd(int row, int column) {
  if (!texDot2 || !gm || row >= static_cast<int>(gm->aMapDataColor.size()) ||
      column >= static_cast<int>(gm->aMapDataColor[row].size()))
    return;
  // The picture's rows count from the bottom.
  texDot2->SetPixel(column, iCol - 1 - row, engine::ToColor32(gm->aMapDataColor[row][column]));
}

void PlayScreen::NextClearGame() {
  RestartExit();
  if (completeScreen) completeScreen->ShowClearScreen();
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Complete, false, 0.5f);
}
