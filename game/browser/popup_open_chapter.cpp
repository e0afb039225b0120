/*
 * Plays the chapter-completed dialog as a timed chain and then hands over to the story. Enabling
 * it restarts the entrance sequence; its end triggers the unlock animation and sets timers for the
 * flowers and for the button. Closing is refused until OpenAniEnd clears isFading. The exit
 * sequence ends in Closed, which prepares the chapter change before the popup name is released.
 */
#include "game/browser/popup_open_chapter.h"

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"
#include "game/browser/browser_paths.h"
#include "game/browser/intro_story.h"
#include "game/browser/main_screen.h"
#include "game/catalogue/utility.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(PopupOpenChapter);

void PopupOpenChapter::DescribeFields(engine::FieldList& fields) {
  MapDialog::DescribeFields(fields);
  fields.Add("mainScreen", mainScreen);
  fields.Add("introStory", introStory);
  fields.Add("aniLockOpen", aniLockOpen);
  fields.Add("partiCerati1", partiCerati1);
  fields.Add("partiCerati2", partiCerati2);
  fields.Add("btnImg", btnImg);
}

void PopupOpenChapter::Awake() {
  set_ = FindParts();
  if (!set_) return;
  btnClose->onClick.AddListener([this] { Button_Close(); });
  if (btnImg) btnLabel_ = engine::FindPart<engine::Text>(btnImg->gameObject(), "txt");
  tSub->text = UiTexts::Get("story.chapterDone");
  tSub->fontSize = Utility::BodyTextSize();
  // The two 0.5 s intervals and the 1.2 s timer add 2.2 s to the length of the show itself before
  // OpenAniEnd lets the dialog be closed.
  sceneIn_ = engine::Sequence::Create().AppendInterval(0.5f).AppendCallback([this] { PlaySoundEffect(); });
  AppendShow(sceneIn_);
  sceneIn_.AppendInterval(0.5f)
      .OnComplete([this] {
        OnSetOpenAniComplete();
        Invoke("OpenAniEnd", 1.2f, [this] { OpenAniEnd(); });
      })
      .SetAutoKill(false)
      .Pause();
  sceneOut_ = engine::Sequence::Create();
  AppendHide(sceneOut_);
  sceneOut_.OnComplete([this] { Closed(); }).SetAutoKill(false).Pause();
}

void PopupOpenChapter::OnEnable() {
  if (!set_) return;
  ClaimPopup(PopupName::kPopupOpenChapter);
  // The number is used as it stands, without the 1 that PopupLock adds: with iChapter at 3 this
  // reads "Chapter 3".
  if (GameManager* gm = GameManager::Instance()) tChapter->text = "Chapter " + std::to_string(gm->iChapter);
  if (btnImg) btnImg->color.a = 0;
  if (btnLabel_) btnLabel_->color.a = 0;
  if (aniLockOpen) aniLockOpen->Rebind();
  PrepareShow();
  sceneIn_.Restart();
}

void PopupOpenChapter::OnDisable() {
  // Without this a pending timer could start the flowers or fade the button in on a dialog already
  // hidden.
  CancelInvoke();
  ParticleFlowerStop();
}

void PopupOpenChapter::PlaySoundEffect() { PlayEffect("New Step"); }

void PopupOpenChapter::OnSetOpenAniComplete() {
  if (aniLockOpen) aniLockOpen->SetTrigger("Start");
  // The flowers start 0.3 s before the button fades in, as OpenAniEnd follows 1.2 s after the same
  // moment.
  Invoke("ParticleFlowerPlay", 0.9f, [this] { ParticleFlowerPlay(); });
}

void PopupOpenChapter::ParticleFlowerPlay() {
  // The first system's state stands for both, so they have to be started and stopped together.
  if (!partiCerati1 || !partiCerati2 || partiCerati1->isPlaying()) return;
  partiCerati1->Play();
  partiCerati2->Play();
  PlayEffect("Successful End");
}

void PopupOpenChapter::ParticleFlowerStop() {
  if (!partiCerati1 || !partiCerati2 || partiCerati1->isStopped()) return;
  partiCerati1->Stop();
  partiCerati2->Stop();
  // Particles already in the air are removed too, so the next showing starts empty.
  partiCerati1->Clear();
  partiCerati2->Clear();
}

void PopupOpenChapter::OpenAniEnd() {
  isFading = false;
  if (btnImg) engine::tween::Fade(btnImg, 1, 0.4f);
  if (btnLabel_) engine::tween::Fade(btnLabel_, 1, 0.4f);
}

void PopupOpenChapter::Button_Close() {
  if (isFading || !set_) return;
  isFading = true;
  PlayEffect("basic_button");
  // The name stays up until the story screen takes the back key over, so the key cannot open
  // the exit dialog in between.
  sceneOut_.Restart();
}

void PopupOpenChapter::Closed() {
  if (mainScreen) {
    mainScreen->SetBtnIntroStory(false);
    mainScreen->SetBtnStoryShow(false);
  }
  // Runs before the name is released, so the story is ready by the time the back key is free.
  // Deactivation comes last and brings OnDisable with it.
  if (introStory) introStory->ReadyChapterChange();
  ReleasePopup(PopupName::kPopupOpenChapter);
  gameObject()->SetActive(false);
}
