#include "game/browser/main_screen.h"

#include <string>

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/catalogue/picross_mgr.h"
#include "game/catalogue/utility.h"
#include "game/progress/game_manager.h"
#include "game/shell/sound_mgr.h"

ENGINE_REGISTER_COMPONENT(MainScreen);

void MainScreen::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("fAniScene", fAniScene);
  fields.Add("tChapter", tChapter);
  fields.Add("tSubtitle", tSubtitle);
}

void MainScreen::Awake() {
  if (!canvasGroup) return;
  sceneIn_ = engine::Sequence::Create()
                 .Append(engine::tween::Fade(canvasGroup, 1, fAniScene))
                 .OnComplete([this] { isFading = false; })
                 .SetAutoKill(false)
                 .Pause();
}

void MainScreen::OnEnable() {
  ShowChapterTitle();
  if (sceneIn_.IsActive()) {
    isFading = true;
    canvasGroup->alpha = 0;
    sceneIn_.Restart();
  }
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayNature();
}

void MainScreen::ShowChapterTitle() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (tChapter) tChapter->text = "CHAPTER " + std::to_string(gm->iChapter);
  Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance();
  const Picross::Chapter* chapter = catalogue ? catalogue->ActiveChapter() : nullptr;
  if (tSubtitle && chapter) tSubtitle->text = chapter->name[Utility::GetLanguage()];
}
