/*
 * Runs the locked-chapter dialog on two tween sequences that Awake builds once and leaves paused.
 * Enabling the object claims the popup name and restarts the entrance, whose end clears isFading
 * and triggers the shake. Button_Close, reached from the button or the back key, restarts the
 * exit, which finally deactivates the object.
 */
#include "game/browser/popup_lock.h"

#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/browser/browser_paths.h"
#include "game/catalogue/utility.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(PopupLock);

void PopupLock::DescribeFields(engine::FieldList& fields) {
  MapDialog::DescribeFields(fields);
  fields.Add("aniShake", aniShake);
}

void PopupLock::Awake() {
  set_ = FindParts();
  if (!set_) return;
  btnClose->onClick.AddListener([this] { Button_Close(); });
  tSub->text = UiTexts::Get("story.lockMessage");
  tSub->fontSize = Utility::BodyTextSize();
  sceneIn_ = engine::Sequence::Create();
  AppendShow(sceneIn_);
  sceneIn_
      .OnComplete([this] {
        isFading = false;
        if (aniShake) aniShake->SetTrigger("bShake");
      })
      .SetAutoKill(false)
      .Pause();
  sceneOut_ = engine::Sequence::Create();
  AppendHide(sceneOut_);
  sceneOut_.OnComplete([this] { gameObject()->SetActive(false); }).SetAutoKill(false).Pause();
}

void PopupLock::OnEnable() {
  if (!set_) return;
  ClaimPopup(PopupName::kLock);
  // The title names the chapter after the current one: with iChapter at 3 it reads "Chapter 4".
  if (GameManager* gm = GameManager::Instance()) tChapter->text = "Chapter " + std::to_string(gm->iChapter + 1);
  if (aniShake) aniShake->Rebind();
  PrepareShow();
  sceneIn_.Restart();
}

void PopupLock::Button_Close() {
  if (isFading || !set_) return;
  CancelInvoke();
  isFading = true;
  PlayEffect("basic_button");
  // The name is given back as the exit starts, not when it ends.
  ReleasePopup(PopupName::kLock);
  sceneOut_.Restart();
}
