/*
 * Offers the choices after a lost puzzle and carries out the one taken. OnEnable resets the
 * opacities and runs sceneIn, which hands over to sceneIn2 for the four items; its end unlocks the
 * buttons. Exit and restart both go through Leave, while RewardButton opens an ad whose reward
 * ends in Close. Two flags guard these paths: isFading during transitions and adRunning_ while the
 * ad is up.
 */
#include "game/results/fail_screen.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"
#include "game/catalogue/utility.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/game_manager.h"
#include "game/services/max_ad_manager.h"
#include "game/shell/sound_mgr.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(FailScreen);

namespace {

SoundMgr* Sound() { return SoundMgr::Instance(); }

// The ad manager is reached through GameManager, so either one missing gives nullptr and callers
// must check.
MaxAdManager* Ads() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->maxAd : nullptr;
}

}  // namespace

void FailScreen::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("canvasGroup", canvasGroup);
  f.Add("fAniScene", fAniScene);
  f.Add("partiFlower", partiFlower);
  f.Add("playScreen", playScreen);
  f.Add("canvasCont", canvasCont);
  f.Add("cg1", cg1);
  f.Add("cg2", cg2);
  f.Add("cg3", cg3);
  f.Add("cg4", cg4);
  f.Add("tTitle", tTitle);
  f.Add("tAd", tAd);
  f.Add("tTryAgain", tTryAgain);
  f.Add("tExit", tExit);
  f.Add("matCom", matCom);
  f.Add("cgNotice", cgNotice);
}

void FailScreen::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  if (!matCom) matCom = std::make_shared<engine::Material>();
  // Pointers to the members themselves, so the loop fills rt1 to rt4 from the matching groups.
  engine::RectTransform** rects[] = {&rt1, &rt2, &rt3, &rt4};
  engine::CanvasGroup* groups[] = {cg1, cg2, cg3, cg4};
  for (int i = 0; i < 4; ++i) *rects[i] = groups[i] ? &groups[i]->rectTransform() : nullptr;
  // Needs the four rects and matCom from above, as the sequences are built on them.
  BuildSequences();
  auto wire = [this](const char* path, void (FailScreen::*handler)()) {
    engine::GameObject* found = gameObject()->Find(path);
    if (auto* button = found ? found->GetComponent<engine::Button>() : nullptr)
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
    else
      engine::Log::Warning("FailScreen: no button at " + gameObject()->Path() + "/" + path);
  };
  wire("Content/BtnExit", &FailScreen::ListButton);
  wire("Content/BtnReset", &FailScreen::RestartButton);
  wire("Content/BtnAd", &FailScreen::RewardButton);
  SetTexts();
}

void FailScreen::BuildSequences() {
  namespace tw = engine::tween;
  // Leaves all three sequences empty. OnEnable then shows everything unlocked, and Leave and Close
  // switch the object off without a fade.
  if (!canvasCont || !rt1 || !rt2 || !rt3 || !rt4) {
    engine::Log::Warning("FailScreen: the scene lacks the content group or one of the four items; it shows at once");
    return;
  }
  sceneIn = engine::Sequence::Create()
                .Append(tw::Fade(canvasCont, 1, fAniScene))
                .Join(tw::Fade(matCom, 1, fAniScene))
                .OnComplete([this] {
                  // sceneIn2 is assigned further down, which is fine because this step reads the
                  // member only when the fade ends.
                  sceneIn2.Restart();
                  if (SoundMgr* sound = Sound()) sound->PlayEfx("Fail7");
                })
                .SetAutoKill(false)
                .Pause();
  // Rain and object stop together at the end, so the sound lasts through the fade.
  sceneOut = engine::Sequence::Create()
                 .Append(tw::Fade(canvasCont, 0, 0.4f))
                 .Join(tw::Fade(matCom, 0, 0.4f))
                 .OnComplete([this] {
                   if (SoundMgr* sound = Sound()) sound->StopRainEffect();
                   gameObject()->SetActive(false);
                 })
                 .SetAutoKill(false)
                 .Pause();
  // Each item is appended after the one before and its fade joined to its move. It starts 20 units
  // below its place and takes 0.2 s, so four take 0.8 s; with fAniScene at 1 the buttons unlock
  // after 1.8 s.
  engine::Sequence items = engine::Sequence::Create();
  engine::RectTransform* rects[] = {rt1, rt2, rt3, rt4};
  engine::CanvasGroup* groups[] = {cg1, cg2, cg3, cg4};
  for (int i = 0; i < 4; ++i)
    items.Append(tw::MoveAnchoredY(rects[i], -20, 0.2f).SetRelative().From()).Join(tw::Fade(groups[i], 1, 0.2f));
  sceneIn2 = items.SetEase(engine::Ease::OutCubic).OnComplete([this] { isFading = false; }).SetAutoKill(false).Pause();
}

void FailScreen::SetTexts() {
  // The Korean sizes are scaled from the current ones, 22 to 20, so this must run once per object,
  // as Awake does.
  const bool korean = Utility::GetLanguage() == 1;
  if (tTitle) tTitle->text = UiTexts::Get("fail.title");
  if (tAd) tAd->text = UiTexts::Get("fail.ad");
  if (tTryAgain) tTryAgain->text = UiTexts::Get("fail.tryAgain");
  if (tExit) tExit->text = UiTexts::Get("common.exit");
  // The buttons' labels are a size smaller in Korean (20 against 22 at the smallest layout).
  for (engine::Text* label : {tAd, tTryAgain, tExit})
    if (label && korean) label->fontSize = static_cast<int>(std::lround(label->fontSize * 20.0 / 22.0));
}

void FailScreen::SetIniAni() {
  if (matCom) matCom->color = colorAlpha0;
}

void FailScreen::ParticleFlowerStop() {
  if (partiFlower && !partiFlower->isStopped()) {
    partiFlower->Stop();
    partiFlower->Clear();
  }
}

void FailScreen::OnEnable() {
  isFading = true;
  // Cleared on each showing, so an ad flag left from an earlier one can't block the buttons.
  adRunning_ = false;
  sType = "";
  if (canvasGroup) canvasGroup->alpha = 1;
  // Starting values for the fades: the items are invisible until sceneIn2 reaches them.
  for (engine::CanvasGroup* group : {canvasCont, cg1, cg2, cg3, cg4})
    if (group) group->alpha = 0;
  if (cgNotice) cgNotice->alpha = 0;
  SetIniAni();
  if (sceneIn.IsActive()) {
    sceneIn.Restart();
  } else {
    // Without the animation nothing would raise these opacities again, and nothing would release
    // the lock.
    for (engine::CanvasGroup* group : {canvasCont, cg1, cg2, cg3, cg4})
      if (group) group->alpha = 1;
    isFading = false;
  }
  if (SoundMgr* sound = Sound()) sound->PlayRainEffect();
}

void FailScreen::Update() {
  // The ad closed without granting the reward: the screen is the player's again.
  if (adRunning_ && !(Ads() && Ads()->IsShowingAd())) adRunning_ = false;
}

void FailScreen::Leave(ScreenMgr::ScreenId to) {
  // Covers both reasons to wait; a second tap during the fade-out stops here as well.
  if (isFading || adRunning_) return;
  ParticleFlowerStop();
  isFading = true;
  if (SoundMgr* sound = Sound()) sound->PlayEfx("basic_button");
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(to, false, 0.5f);
  if (sceneOut.IsActive())
    sceneOut.Restart();
  else
    gameObject()->SetActive(false);
}

void FailScreen::RewardButton() {
  if (isFading || adRunning_) return;
  SoundMgr* sound = Sound();
  if (sound) {
    sound->PlayEfx("basic_button");
    // The rain is silenced before the ad is requested, so it doesn't play under the video.
    sound->StopRainEffect();
  }
  MaxAdManager* ads = Ads();
  // The flag set below once the ad opens is what this callback checks. Update clears it when the
  // ad closes, and OnEnable on a new showing.
  bool shown = ads && ads->ShowRewardedAd([this] {
    // Only for the showing this screen asked for, while it is still up.
    if (adRunning_ && isActiveAndEnabled()) Close("reward");
  });
  if (shown)
    adRunning_ = true;
  else
    ShowNoVideoNotice();
}

void FailScreen::ShowNoVideoNotice() {
  if (!cgNotice) return;
  // Repeated taps restart the notice: SetTarget ties the whole sequence to cgNotice, so this Kill
  // finds it. One run lasts 0.2 + 1.6 + 0.3 = 2.1 s.
  engine::tween::Kill(cgNotice);
  cgNotice->alpha = 0;
  engine::Sequence::Create()
      .Append(engine::tween::Fade(cgNotice, 1, 0.2f))
      .AppendInterval(1.6f)
      .Append(engine::tween::Fade(cgNotice, 0, 0.3f))
      .SetTarget(cgNotice)
      .SetLink(gameObject());
}

// The way out after a granted reward. It can't use Leave, which refuses while adRunning_ is set,
// and it is still set when the reward arrives. The action is only logged.
void FailScreen::Close(const std::string& action) {
  engine::Log::Info("Reward Close action = " + action);
  adRunning_ = false;
  isFading = true;
  ParticleFlowerStop();
  sType = "Reward";
  // The board is told to resume before its screen is requested.
  if (playScreen) playScreen->ReturnPause("Reward");
  if (auto* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Play, false, 0.5f);
  if (sceneOut.IsActive())
    sceneOut.Restart();
  else
    gameObject()->SetActive(false);
}
