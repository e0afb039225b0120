/*
 * Plays a chapter's story as a chain of steps, each started when the one before ends: Begin resets
 * the screen, StartNext2 raises the title, sceneIn_ clears the backdrop and ShowText fades in the
 * lines. ClickExit then runs sceneOut_, which ends in StoryClosed. For the ending, Begin goes
 * straight to ShowText on the second canvas. isFading is true from Begin until the buttons have
 * appeared, and again while closing, so presses in between are dropped. Awake works out set_ once;
 * OnEnable, Begin and ClickExit test it because the later steps use the scene pointers unchecked.
 */
#include "game/browser/intro_story.h"

#include <algorithm>
#include <string>

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/browser_paths.h"
#include "game/browser/main_screen.h"
#include "game/browser/popup_main_help.h"
#include "game/browser/template_series.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/services/google_play_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(IntroStory);

namespace tw = engine::tween;

// aText and trChap are not listed because Awake finds them itself, from the label names and from
// cgChap's parent.
void IntroStory::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("fAniScene", fAniScene);
  fields.Add("mainScreen", mainScreen);
  fields.Add("canvasCont", canvasCont);
  fields.Add("cgBtns", cgBtns);
  fields.Add("canvasCont10", canvasCont10);
  fields.Add("cgBtns10", cgBtns10);
  fields.Add("bg", bg);
  fields.Add("tEnd", tEnd);
  fields.Add("cgChap", cgChap);
  fields.Add("cgTxt1", cgTxt1);
  fields.Add("cgTxt2", cgTxt2);
  fields.Add("tTitleChapter", tTitleChapter);
  fields.Add("tTitleName", tTitleName);
}

void IntroStory::Awake() {
  gm_ = GameManager::Instance();
  engine::GameObject* self = gameObject();
  // The story and the ending each have their own close button, and both lead to ClickExit. A
  // missing one is only logged and does not affect set_.
  for (const char* path : {"Content/BtnExit", "Content10/Bg/BtnOk"}) {
    if (auto* b = engine::FindPart<engine::Button>(self, path))
      b->onClick.AddListener([this] { ClickExit(); });
    else
      engine::Log::Warning("IntroStory: no button at " + self->Path() + "/" + path);
  }
  // The names run from "TxtSubTitle (0)" to "TxtSubTitle (22)". Exactly kLines of them must turn
  // out to have a Text, or set_ stays false and Begin does nothing.
  std::vector<std::string> names;
  for (int k = 0; k < kLines; ++k) names.push_back("TxtSubTitle (" + std::to_string(k) + ")");
  aText.clear();
  const bool korean = Utility::GetLanguage() == 1;
  for (engine::GameObject* line : TemplateSeries(self->Find("Content/Bg"), names))
    if (auto* text = line->GetComponent<engine::Text>()) {
      text->fontSize = Utility::BodyTextSize();
      aText.push_back(text);
    }
  if (tEnd) tEnd->fontSize = korean ? 25 : 30;
  // The title block moves as a whole through the parent of cgChap. Its authored height is saved
  // here, before Begin first shifts it down.
  if (cgChap && cgChap->gameObject()->parent()) {
    trChap = &cgChap->gameObject()->parent()->rectTransform();
    restY_ = trChap->anchoredPosition.y;
  }
  // mainScreen and the two title texts are left out because they are tested where they are used.
  set_ = gm_ && canvasCont && cgBtns && canvasCont10 && cgBtns10 && bg && tEnd && cgChap && cgTxt1 && cgTxt2 &&
         trChap && static_cast<int>(aText.size()) == kLines;
  if (!set_) {
    engine::Log::Warning("IntroStory: the scene does not give every part of the story screen");
    return;
  }
  // Built once and kept paused. Without SetAutoKill(false) the sequence would be gone after its
  // first run, and the next story could not Restart it.
  sceneIn_ = engine::Sequence::Create()
                 .Append(tw::Fade(bg, 0, 2))
                 .Append(tw::Fade(canvasCont, 1, fAniScene))
                 .OnComplete([this] { ShowText(); })
                 .SetAutoKill(false)
                 .Pause();
  // Fades both canvases, so the same sequence closes the story and the ending.
  sceneOut_ = engine::Sequence::Create()
                  .Append(tw::Fade(canvasCont, 0, 0.5f))
                  .Join(tw::Fade(canvasCont10, 0, 0.5f))
                  .OnComplete([this] { StoryClosed(); })
                  .SetAutoKill(false)
                  .Pause();
}

// The stored chapter has to be past the limit: with a limit of 10, chapter 10 still tells its
// story and 11 gives the ending.
bool IntroStory::IsEnding() const {
  return engine::PlayerPrefs::GetInt("iChapter") > Picross::PicrossMgr::MAX_CHAPTER_COUNT;
}

void IntroStory::OnEnable() {
  if (!set_) return;
  // The flag serves one activation only. It is cleared at once so that the next activation plays a
  // story through Begin.
  if (handOver_) {
    // Dark backdrop only, while the map moves on underneath; the back key stays swallowed.
    handOver_ = false;
    ClaimPopup(PopupName::kIntroStory);
    isFading = true;
    canvasCont->gameObject()->SetActive(false);
    canvasCont10->gameObject()->SetActive(false);
    cgChap->alpha = cgTxt1->alpha = cgTxt2->alpha = 0;
    bg->gameObject()->SetActive(true);
    bg->color.a = 0;
    // The map is told to move only when the backdrop is fully opaque, so the change underneath is
    // not seen.
    tw::Fade(bg, 1, 1).OnComplete([this] { CallNewChapter(); });
    return;
  }
  Begin();
}

// Drops a StartNext2 that is still waiting and the text fades, so neither carries over into the
// next showing.
void IntroStory::OnDisable() {
  CancelInvoke();
  seAni_.Kill();
}

void IntroStory::Begin() {
  if (!set_) return;
  // OnEnable runs Begin too, so a caller that activates the screen and then calls Begin would
  // otherwise leave two StartNext2 calls waiting.
  CancelInvoke();
  ClaimPopup(PopupName::kIntroStory);
  isFading = true;
  if (IsEnding()) {
    // Stored at the start here, while a chapter's story waits for StoryClosed, so an ending that
    // is cut short still counts as seen.
    engine::PlayerPrefs::SetInt("iPopIntro", 1);
    gm_->bCompleteChapter = false;
    canvasCont10->alpha = 0;
    canvasCont10->gameObject()->SetActive(true);
    canvasCont->gameObject()->SetActive(false);
    cgBtns10->alpha = 0;
    bg->color.a = 0;
    cgChap->alpha = cgTxt1->alpha = cgTxt2->alpha = 0;
    // The ending has no rising title: the block goes straight to its resting height and ShowText
    // fades it in there.
    trChap->anchoredPosition.y = restY_;
    if (tTitleChapter) tTitleChapter->text = UiTexts::Get("story.theEnd");
    tw::Fade(canvasCont10, 1, 3);
    ShowText();
    return;
  }
  canvasCont10->gameObject()->SetActive(false);
  canvasCont->gameObject()->SetActive(true);
  canvasCont->alpha = 0;
  cgBtns->alpha = 0;
  bg->gameObject()->SetActive(true);
  bg->color.a = 1;
  cgChap->alpha = cgTxt1->alpha = cgTxt2->alpha = 0;
  // Starts kTitleRise below its place, and StartNext2 brings it back up. With restY_ at 100 it
  // begins at -464.
  trChap->anchoredPosition.y = restY_ - kTitleRise;
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  const Picross::Chapter* chapter = catalogue ? catalogue->ActiveChapter() : nullptr;
  const int language = Utility::GetLanguage();
  if (tTitleChapter) tTitleChapter->text = "CHAPTER " + std::to_string(gm_->iChapter);
  if (tTitleName) tTitleName->text = chapter ? chapter->name[language] : "";
  std::vector<std::string> lines;
  if (chapter) {
    // Splits the story at its line breaks: "a\nb" gives "a" and "b". The test is <= so that a
    // story ending in a line break still yields its last, empty line; substr accepts a start equal
    // to the size.
    size_t start = 0;
    const std::string& story = chapter->info[language];
    while (start <= story.size()) {
      size_t end = story.find('\n', start);
      lines.push_back(story.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  // A longer story than the screen's labels is cut to them.
  iLen = std::min(static_cast<int>(lines.size()), kLines);
  // Goes through all the labels, not just the first iLen, so those left over from a longer story
  // are hidden. The shown ones start transparent for ShowText to fade in.
  for (int k = 0; k < kLines; ++k) {
    const bool shown = k < iLen;
    aText[k]->gameObject()->SetActive(shown);
    if (shown) {
      aText[k]->text = lines[k];
      aText[k]->color.a = 0;
    }
  }
  Invoke("StartNext2", 1, [this] { StartNext2(); });
}

// Schedules the same title animation as Begin, but after 2 s instead of 1 and without resetting
// anything first.
void IntroStory::VideoPlayStart() {
  Invoke("StartNext2", 2, [this] { StartNext2(); });
}

// The three title parts appear one after another, a second each, then the block is punched and
// rises. sceneIn_ waits for the end of all this, so the backdrop stays dark until the title is in
// place.
void IntroStory::StartNext2() {
  engine::Sequence::Create()
      .Append(tw::Fade(cgChap, 1, 1))
      .Append(tw::Fade(cgTxt1, 1, 1))
      .Append(tw::Fade(cgTxt2, 1, 1))
      .Append(tw::PunchScale(trChap, {0.1f, 0.1f, 0.1f}, 0.4f, 3, 1))
      .Append(tw::MoveAnchoredY(trChap, restY_, 1).SetEase(engine::Ease::OutCirc))
      .OnComplete([this] { sceneIn_.Restart(); })
      .SetLink(gameObject());
}

void IntroStory::ShowText() {
  if (IsEnding()) {
    tw::Fade(cgChap, 1, 2);
    // Made transparent before it is activated, so the text cannot show at full strength before its
    // fade.
    tEnd->color.a = 0;
    tEnd->text = UiTexts::Get("story.ending");
    tEnd->gameObject()->SetActive(true);
    // The text takes 3 s and the button group 0.2 s, so ClickExit starts to work after 3.2 s.
    seAni_ = engine::Sequence::Create()
                 .Append(tw::Fade(tEnd, 1, 3))
                 .Append(tw::Fade(cgBtns10, 1, 0.2f))
                 .OnComplete([this] { isFading = false; })
                 .SetLink(gameObject());
    return;
  }
  if (SoundMgr* sound = SoundMgr::Instance()) {
    sound->ResetBgmIndex();
    sound->PlayNextBgm();
    sound->FadeInBgm();
    sound->PlayNature();
  }
  seAni_ = engine::Sequence::Create();
  for (int k = 0; k < iLen; ++k) {
    engine::Tween t = tw::Fade(aText[k], 1, 2);
    // Only the first fade is appended; the others join it and run at the same time, so five lines
    // take 2 s, not 10.
    k == 0 ? seAni_.Append(t) : seAni_.Join(t);
  }
  // Without any lines the pause stands in for their fade, so the buttons appear at the usual
  // moment.
  if (iLen == 0) seAni_.AppendInterval(2);
  seAni_.Append(tw::Fade(cgBtns, 1, 0.2f)).OnComplete([this] { isFading = false; }).SetLink(gameObject());
}

void IntroStory::ClickExit() {
  if (isFading || !set_) return;
  // Set before the fade starts, so a second press cannot restart sceneOut_ from its beginning.
  isFading = true;
  PlayEffect("basic_button");
  sceneOut_.Restart();
}

void IntroStory::StoryClosed() {
  // Read before the calls below, so the last step judges the chapter as it was when the story
  // closed.
  const bool ending = IsEnding();
  ReleasePopup(PopupName::kIntroStory);
  if (mainScreen) mainScreen->SetIntroStoryEnd();
  isFading = false;
  // Stored only now: quitting during the story must show it again next time.
  engine::PlayerPrefs::SetInt("iPopIntro", 1);
  gameObject()->SetActive(false);
  // Runs once per player, as iPopHowMain is set straight away. The help opens only in chapter 1
  // with the first clear slot still "0"; otherwise the two iPopHow flags are reset to 0.
  if (engine::PlayerPrefs::GetInt("iPopHowMain") == 0) {
    engine::PlayerPrefs::SetInt("iPopHowMain", 1);
    const bool firstSlotOpen = !gm_->clearInfoList.empty() && gm_->clearInfoList[0] == "0";
    if (gm_->iChapter == 1 && firstSlotOpen) {
      if (auto* help = FindComponentAt<PopupMainHelp>(kPopupMainHelpPath)) help->ShowHelpNum(1);
    } else {
      engine::PlayerPrefs::SetInt("iPopHow1", 0);
      engine::PlayerPrefs::SetInt("iPopHow2", 0);
    }
  } else if (gm_->iChapter == 2) {
    // Reached only if iPopHowMain was already set: when the first story ever closed is that of
    // chapter 2, the branch above is taken and no review is launched.
    if (GooglePlayManager* review = GooglePlayManager::Instance()) review->LaunchReview();
  }
  // The ending starts no chapter.
  if (!ending) gm_->SaveNewChapterEvent();
}

void IntroStory::ReadyChapterChange() {
  // The screen may never have been shown yet: activating it sets it up first.
  if (gameObject()->activeSelf()) {
    if (!set_) return;
    bg->color.a = 0;
    tw::Fade(bg, 1, 1).OnComplete([this] { CallNewChapter(); });
    tw::Fade(cgChap, 0, 0.5f);
    return;
  }
  // Must be set before the activation, because OnEnable reads it to choose between darkening the
  // backdrop and playing a story.
  handOver_ = true;
  gameObject()->SetActive(true);
}

void IntroStory::CallNewChapter() {
  if (!mainScreen) return;
  // The last chapter has no successor to hand over to, so it takes a call of its own.
  if (gm_->iChapter >= Picross::PicrossMgr::MAX_CHAPTER_COUNT)
    mainScreen->ButtonChapterMove10();
  else
    mainScreen->ChapterHandOver();
}
