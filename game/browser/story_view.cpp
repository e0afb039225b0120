/*
 * Shows the active chapter's title and story in a panel that fades in when its object is enabled
 * and fades out on the exit button or the back key. Awake builds both sequences once and leaves
 * them paused; OnEnable puts the parts in their hidden state and restarts the first, ClickExit
 * restarts the second, whose completion switches the object off. isFading is raised at both starts
 * and lowered at both completions, so a click during either animation is ignored.
 */
#include "game/browser/story_view.h"

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/browser/browser_paths.h"
#include "game/browser/main_screen.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"

ENGINE_REGISTER_COMPONENT(StoryView);

namespace tw = engine::tween;

void StoryView::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("fAniScene", fAniScene);
  fields.Add("mainScreen", mainScreen);
  fields.Add("bgImg", bgImg);
  fields.Add("canvasCont", canvasCont);
  fields.Add("cgBtns", cgBtns);
  fields.Add("tContent", tContent);
  fields.Add("tTitle", tTitle);
}

void StoryView::Awake() {
  auto* exitButton = engine::FindPart<engine::Button>(gameObject(), "Content/BtnExit");
  if (exitButton) exitButton->onClick.AddListener([this] { ClickExit(); });
  if (canvasCont) rtCont = &canvasCont->rectTransform();
  // mainScreen and tTitle are not required here because each is tested where it is used; the
  // listed parts are used without a test once set_ is true.
  set_ = bgImg && canvasCont && cgBtns && tContent && exitButton;
  if (!set_) {
    engine::Log::Warning("StoryView: the scene does not give every part of the story panel");
    return;
  }
  tContent->fontSize = Utility::BodyTextSize();
  // Auto-kill is off so that the same sequence can be restarted at each opening.
  sceneIn_ = engine::Sequence::Create()
                 .Append(tw::Fade(canvasCont, 1, fAniScene))
                 .Join(tw::Scale(rtCont, 1, 0.2f))
                 .Join(tw::Fade(bgImg, 150 / 255.0f, 0.2f))
                 .Join(tw::Fade(tContent, 1, 0.6f))
                 .Append(tw::Fade(cgBtns, 1, 0.2f))
                 .OnComplete([this] { isFading = false; })
                 .SetAutoKill(false)
                 .Pause();
  sceneOut_ = engine::Sequence::Create()
                  .Append(tw::Fade(canvasCont, 0, 0.2f))
                  .Join(tw::Scale(rtCont, 0.5f, 0.2f))
                  .Join(tw::Fade(bgImg, 0, 0.2f))
                  .OnComplete([this] {
                    // The claim from OnEnable is given back and the map's button shown again
                    // before the object is switched off.
                    ReleasePopup(PopupName::kStoryView);
                    if (mainScreen) mainScreen->SetBtnStoryShow(true);
                    isFading = false;
                    gameObject()->SetActive(false);
                  })
                  .SetAutoKill(false)
                  .Pause();
}

void StoryView::OnEnable() {
  if (!set_) return;
  ClaimPopup(PopupName::kStoryView);
  isFading = true;
  // sceneOut_ does not touch the alpha of the text or of cgBtns, so without this reset both would
  // already be visible at the second opening.
  rtCont->localScale = {0.5f, 0.5f, 1};
  canvasCont->alpha = 0;
  tContent->color.a = 0;
  bgImg->color.a = 0;
  cgBtns->alpha = 0;
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  const Picross::Chapter* chapter = catalogue ? catalogue->ActiveChapter() : nullptr;
  tContent->text = chapter ? chapter->info[Utility::GetLanguage()] : "";
  if (tTitle) tTitle->text = chapter ? chapter->name[Utility::GetLanguage()] : "";
  sceneIn_.Restart();
}

void StoryView::ClickExit() {
  if (isFading || !set_) return;
  isFading = true;
  PlayEffect("basic_button");
  sceneOut_.Restart();
}
