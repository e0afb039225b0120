/*
 * Assembles the chapter map and runs its showing, hiding and buttons. Awake builds the fades,
 * finds the widgets by path and fills the header; OnEnable refreshes these if gm_->iChapter no
 * longer matches iNowChapter, starts the fade-in and chooses what follows from the screen shown
 * before. isFading blocks the back, settings, story and puzzle buttons until ShowFinished. The
 * painted map belongs to bgCon and is faded and switched on and off separately from the Content
 * group. Leaving for a puzzle goes through GotoPlayScreen and ends in HideFinished.
 */
#include "game/browser/main_screen.h"

#include <string>

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/bg_con.h"
#include "game/browser/browser_paths.h"
#include "game/browser/list_view.h"
#include "game/browser/popup_main_help.h"
#include "game/browser/story_view.h"
#include "game/browser/template_series.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"

ENGINE_REGISTER_COMPONENT(MainScreen);

namespace tw = engine::tween;

namespace {

// Takes channels from 0 to 255: Rgb(0, 85, 113) gives about {0, 0.33, 0.44, 1}, fully opaque.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

void MainScreen::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("fAniScene", fAniScene);
  fields.Add("fAniStep", fAniStep);
  fields.Add("fAniStep2", fAniStep2);
  fields.Add("fAniChagneBg", fAniChagneBg);
  fields.Add("bgCon", bgCon);
  fields.Add("rImgFade", rImgFade);
  fields.Add("tChapter", tChapter);
  fields.Add("tSubtitle", tSubtitle);
  fields.Add("cgUi1", cgUi1);
  fields.Add("cgUi2", cgUi2);
  fields.Add("listView", listView);
  fields.Add("storyView", storyView);
  fields.Add("cgStepOpen", cgStepOpen);
  fields.Add("tStepOpenNum", tStepOpenNum);
  fields.Add("aniLockOpen", aniLockOpen);
  fields.Add("btnStoryImg", btnStoryImg);
  fields.Add("btnPuzzleImg", btnPuzzleImg);
}

void MainScreen::Awake() {
  gm_ = GameManager::Instance();
  // One tint per chapter, with chapter 1 at index 0; ResetColorStoryBtn leaves the buttons as they
  // are for a chapter beyond the table.
  aBtnPuzzleColors = {Rgb(0, 85, 113),   Rgb(7, 86, 86),  Rgb(26, 116, 94), Rgb(26, 116, 94), Rgb(54, 86, 120),
                      Rgb(147, 167, 73), Rgb(6, 115, 79), Rgb(46, 56, 152), Rgb(11, 63, 96),  Rgb(23, 137, 133)};
  // A missing group leaves its rect null, and the slide methods then do nothing.
  if (cgUi1) rtUi1 = &cgUi1->rectTransform();
  if (cgUi2) rtUi = &cgUi2->rectTransform();
  if (cgStepOpen) rtStepOpen = &cgStepOpen->rectTransform();
  if (tStepOpenNum) rtText = &tStepOpenNum->rectTransform();
  BuildSequences();
  FindWidgets();
  // The calls below read the GameManager. Without it set_ stays false and OnEnable does nothing.
  if (!gm_) return;
  set_ = true;
  // Records the chapter in iNowChapter, so the OnEnable that follows does not build the header and
  // step row a second time.
  ShowHeader();
  IniSetFillStep();
  ResetColorStoryBtn();
}

// Without the Content group the sequences stay unbuilt. OnEnable and GotoPlayScreen test IsActive
// and then call the completion methods directly, so the lock is still released and the map still
// hides.
void MainScreen::BuildSequences() {
  if (!canvasGroup) {
    engine::Log::Warning("MainScreen: no Content group; the map shows without its fades");
    return;
  }
  sceneIn_ = engine::Sequence::Create()
                 .Append(tw::Fade(canvasGroup, 1, fAniScene))
                 .OnComplete([this] { ShowFinished(); })
                 .SetAutoKill(false)
                 .Pause();
  sceneOut_ = engine::Sequence::Create()
                  .Append(tw::Fade(canvasGroup, 0, fAniScene))
                  .OnComplete([this] { HideFinished(); })
                  .SetAutoKill(false)
                  .Pause();
}

void MainScreen::FindWidgets() {
  engine::GameObject* self = gameObject();
  auto button = [self](const std::string& path) -> engine::Button* {
    auto* b = engine::FindPart<engine::Button>(self, path);
    if (!b) engine::Log::Warning("MainScreen: no button at " + self->Path() + "/" + path);
    return b;
  };
  auto listen = [&](const std::string& path, std::function<void()> fn) {
    if (engine::Button* b = button(path)) b->onClick.AddListener(std::move(fn));
  };
  listen("Content/Ui1/BtnBack", [this] { BackButton(); });
  listen("Content/Ui1/BtnSetting", [this] { SetButton(); });
  listen("Content/Ui2/BtnStory", [this] { StoryButton(); });
  listen("Content/Ui2/BtnPuzzle", [this] { PuzzleButton(); });
  btnL = button("Content/Ui2/Page/BtnL");
  btnR = button("Content/Ui2/Page/BtnR");
  if (btnL) btnL->onClick.AddListener([this] { ButtonChapterMove("L", true); });
  if (btnR) btnR->onClick.AddListener([this] { ButtonChapterMove("R", true); });

  // Holds the lit child of each dot, which may be null, with chapter n at index n - 1.
  goDots.clear();
  for (engine::GameObject* dot : TemplateSeries(self->Find("Content/Ui2/Page/Dot"), "d", 10))
    goDots.push_back(dot->Find("On"));

  engine::GameObject* bars = self->Find("Content/Ui/ChapterBg/LineDis");
  engine::GameObject* boxes = self->Find("Content/Ui/ChapterBg/Line");
  // Three bars join four boxes. These counts match the sizes of imgFill, goOpen and goSel, so they
  // have to change together.
  std::vector<engine::GameObject*> barSeries = TemplateSeries(bars, "d", 3);
  std::vector<engine::GameObject*> boxSeries = TemplateSeries(boxes, "d", 4);
  for (size_t k = 0; k < barSeries.size(); ++k) imgFill[k] = engine::FindPart<engine::Image>(barSeries[k], "fill");
  for (size_t k = 0; k < boxSeries.size(); ++k) {
    goOpen[k] = boxSeries[k]->Find("fill");
    // Boxes 1 to 3 carry their step's number, box 4 (the chapter's end) a crown.
    engine::GameObject* number = boxSeries[k]->Find("fill/Num");
    engine::GameObject* crown = boxSeries[k]->Find("fill/Crown");
    if (number) number->SetActive(k < 3);
    if (auto* text = number ? number->GetComponent<engine::Text>() : nullptr) text->text = std::to_string(k + 1);
    if (crown) crown->SetActive(k == 3);
    goSel[k] = engine::FindPart<engine::Image>(boxSeries[k], "Sel");
    if (k < 3) {
      // The handler needs the step number counted from 1, which also completes the path: k = 0
      // looks for the button under d1. Box 4 gets no handler.
      const int step = static_cast<int>(k) + 1;
      listen("Content/Ui/ChapterBg/Line/d" + std::to_string(step) + "/fill/Button",
             [this, step] { ClickBtnChangeStepImg(step); });
    }
  }
  glLineDis = bars ? bars->GetComponent<engine::GridLayoutGroup>() : nullptr;
  glLine = boxes ? boxes->GetComponent<engine::GridLayoutGroup>() : nullptr;
  // The last bar and last box are kept only when the whole series was found; otherwise they stay
  // null.
  goLineDis1 = barSeries.size() == 3 ? barSeries[2] : nullptr;
  goLineDis2 = boxSeries.size() == 4 ? boxSeries[3] : nullptr;
}

void MainScreen::ShowHeader() {
  // Marks this chapter as the one on display; OnEnable compares against it.
  iNowChapter = gm_->iChapter;
  if (tChapter) tChapter->text = "CHAPTER " + std::to_string(iNowChapter);
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  const Picross::Chapter* chapter = catalogue ? catalogue->ActiveChapter() : nullptr;
  if (tSubtitle) {
    tSubtitle->text = chapter ? chapter->name[Utility::GetLanguage()] : "";
    tSubtitle->fontSize = Utility::BodyTextSize();
  }
  // Index 0 stands for chapter 1, so at most one dot is lit.
  for (size_t k = 0; k < goDots.size(); ++k)
    if (goDots[k]) goDots[k]->SetActive(static_cast<int>(k) + 1 == iNowChapter);
  SetPageMoveBtn();
  if (bgCon) bgCon->ShowChapter(iNowChapter);
  if (bgCon)
    for (int n = 1; n <= 10; ++n)
      if (BgCon::Info* host = bgCon->Host(n); host && host->cgHost) {
        // Leaves just the viewed chapter's map active. Its alpha is reset because GotoPlayScreen
        // may have faded it to 0.
        host->cgHost->gameObject()->SetActive(n == iNowChapter);
        if (n == iNowChapter) host->cgHost->alpha = 1;
      }
}

// Looks up the map by gm_->iChapter, not by the chapter on display, and gives null when any link
// is missing, so callers test the result.
engine::CanvasGroup* MainScreen::MapHost() const {
  BgCon::Info* host = bgCon && gm_ ? bgCon->Host(gm_->iChapter) : nullptr;
  return host ? host->cgHost : nullptr;
}

void MainScreen::OnEnable() {
  if (!set_) return;
  if (iNowChapter != gm_->iChapter) {
    // The viewed chapter changed while the map was away (a puzzle opened by --play).
    ShowHeader();
    IniSetFillStep();
    ResetColorStoryBtn();
  }
  // The lock goes up before the fade starts, since ShowFinished lowers it and may run at once when
  // there is no sequence.
  isFading = true;
  if (canvasGroup) canvasGroup->alpha = 0;
  if (sceneIn_.IsActive())
    sceneIn_.Restart();
  else
    ShowFinished();
  // Content's alpha does not cover the painted map, and HideFinished switched it off, so it is
  // activated and faded in on its own.
  if (engine::CanvasGroup* host = MapHost()) {
    host->alpha = 0;
    host->gameObject()->SetActive(true);
    tw::Fade(host, 1, fAniScene);
  }
  ScreenMgr* screens = ScreenMgr::Instance();
  // Without a screen manager this counts as a fresh start of the game.
  const ScreenMgr::ScreenId before = screens ? screens->sBeforeId : ScreenMgr::ScreenId::Start;
  // Back from a puzzle: straight from the board, or through its clear or fail screen.
  if (before == ScreenMgr::ScreenId::Play || before == ScreenMgr::ScreenId::Complete ||
      before == ScreenMgr::ScreenId::Fail) {
    if (listView && listView->gameObject()->activeSelf()) {
      // ListView::ClcikList gave up this claim when it launched the puzzle, and the list is still
      // open, so it is taken again.
      ClaimPopup(PopupName::kListView);
    } else if (listView && gm_->bCompleteStage) {
      // A puzzle opened without the list (--play): the list opens on it to reveal the clear.
      SetBtnStoryShow(false);
      listView->OpenOnActiveStage();
    }
    if (bStepChangMode) {
      IniSetFillStep();
      // Drops pending step changes; ShowFinished queues a new one when the fade-in completes.
      CancelInvoke();
    }
  } else if (before == ScreenMgr::ScreenId::Start) {
    // A non-zero value means a plain start: a full cover fades away. With 0 both button groups
    // slide out and the intro story opens; SetIntroStoryEnd brings them back.
    if (engine::PlayerPrefs::GetInt("iPopIntro") != 0) {
      if (rImgFade) {
        rImgFade->gameObject()->SetActive(true);
        rImgFade->color.a = 1;
        tw::Fade(rImgFade, 0, fAniScene);
      }
    } else {
      SetBtnIntroStory(false);
      SetBtnStoryShow(false);
      OpenIntroStory();
    }
  }
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayNature();
}

void MainScreen::ShowFinished() {
  isFading = false;
  if (bStepChangMode) {
    // Cancelling by the same name first leaves a single change pending, due fAniChagneBg seconds
    // from now.
    CancelInvoke("ChangeStepImage");
    Invoke("ChangeStepImage", fAniChagneBg, [this] { ChangeStepImage(); });
  }
}

void MainScreen::HideFinished() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->StopNature();
  isFading = false;
  engine::CanvasGroup* host = MapHost();
  // Deactivating runs OnDisable, which cancels delayed calls and closes the help. The painted map
  // needs its own switch on the next line.
  gameObject()->SetActive(false);
  if (host) host->gameObject()->SetActive(false);
}

void MainScreen::OnDisable() {
  CancelInvoke();
  CloseHelp();
}

void MainScreen::CloseHelp() {
  // A help bubble left up (page 3 closes itself later) must not outlive the map.
  if (auto* help = FindComponentAt<PopupMainHelp>(kPopupMainHelpPath)) help->CloseHelpPop();
}

// Step tweens and delayed calls are stopped before the fade, so no step change runs on a map that
// is leaving. The caller opens the play screen itself.
void MainScreen::GotoPlayScreen() {
  isFading = true;
  CloseHelp();
  if (bTweening) KillCycleTweens();
  CancelInvoke();
  bTweening = false;
  if (sceneOut_.IsActive())
    sceneOut_.Restart();
  else
    HideFinished();
  // Uses the same duration as sceneOut_, so the painted map is gone by the time HideFinished
  // switches it off.
  if (engine::CanvasGroup* host = MapHost()) tw::Fade(host, 0, fAniScene);
}

void MainScreen::ResetColorStoryBtn() {
  // Falls back to chapter 1 when there is no GameManager.
  const int chapter = gm_ ? gm_->iChapter : 1;
  if (chapter < 1 || chapter > static_cast<int>(aBtnPuzzleColors.size())) return;
  const engine::Color tint = aBtnPuzzleColors[chapter - 1];
  if (btnStoryImg) btnStoryImg->color = tint;
  if (btnPuzzleImg) btnPuzzleImg->color = tint;
}

// The signs are the reverse of SetBtnStoryShow: hiding adds 60 to y and showing takes it off
// again.
void MainScreen::SetBtnIntroStory(bool show) {
  if (!cgUi1 || !rtUi1) return;
  tw::Fade(cgUi1, show ? 1.0f : 0.0f, 0.2f);
  tw::MoveAnchoredY(rtUi1, show ? -60.0f : 60.0f, 0.2f).SetRelative();
}

// The move is relative, so hides and shows must alternate. From y 100 a hide leads to 40 and a
// show back to 100, but two hides in a row would end at -20. PuzzleButton hides the group and the
// list's ListHidden shows it again.
void MainScreen::SetBtnStoryShow(bool show) {
  if (!cgUi2 || !rtUi) return;
  tw::Fade(cgUi2, show ? 1.0f : 0.0f, 0.2f);
  tw::MoveAnchoredY(rtUi, show ? 60.0f : -60.0f, 0.2f).SetRelative();
}

// Undoes the two hides made by OnEnable before the intro story; the relative moves allow one call
// per hide.
void MainScreen::SetIntroStoryEnd() {
  SetBtnIntroStory(true);
  SetBtnStoryShow(true);
}

void MainScreen::BackButton() {
  if (isFading) return;
  PlayEffect("basic_button");
  ClaimPopup(PopupName::kPopExit);
  OpenAt(kPopupExitPath);
}

void MainScreen::SetButton() {
  if (isFading) return;
  PlayEffect("basic_button");
  OpenAt(kPopupSetPath);
}

void MainScreen::StoryButton() {
  if (isFading) return;
  PlayEffect("basic_button");
  SetBtnStoryShow(false);
  if (storyView) storyView->gameObject()->SetActive(true);
}

void MainScreen::PuzzleButton() {
  // The list is tested before the buttons slide away, because closing the list is what brings them
  // back.
  if (isFading || !listView) return;
  PlayEffect("basic_button");
  SetBtnStoryShow(false);
  listView->gameObject()->SetActive(true);
}

// Escape acts as the back button only while no popup name is held in sPopType; an open popup keeps
// the map from reacting.
void MainScreen::EscapeButton() {
  if (gm_ && gm_->sPopType.empty()) BackButton();
}
