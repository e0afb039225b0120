/*
 * Runs the title screen from its entrance to the handover to the main screen. Awake finds the day
 * and night parts and builds two reusable sequences. Each showing restarts the entrance, starts
 * the title music and picks the variant by the hour. Button_Start fades the screen out, and
 * TitleLeft then shows the main screen and hides this one. If the animation parts are incomplete,
 * the same path runs without fades.
 */
#include "game/browser/start_screen.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/catalogue/picross_mgr.h"
#include "game/shell/screen_mgr.h"
#include "game/shell/sound_mgr.h"

ENGINE_REGISTER_COMPONENT(StartScreen);

namespace {

// The static inside the function is created on first use, so a source can be set before any
// StartScreen exists.
std::function<int()>& HourSource() {
  static std::function<int()> source;
  return source;
}

int DeviceHour() {
  // localtime_r writes into the caller's own struct instead of a shared buffer. The hour it gives
  // runs from 0 to 23.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour;
}

}  // namespace

void StartScreen::SetHourSource(std::function<int()> source) { HourSource() = std::move(source); }

// An empty source means the device clock, so passing an empty function to SetHourSource brings the
// clock back.
int StartScreen::LocalHour() { return HourSource() ? HourSource()() : DeviceHour(); }

void StartScreen::DescribeFields(engine::FieldList& fields) {
  GameScreen::DescribeFields(fields);
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("fAniScene", fAniScene);
  fields.Add("cg1", cg1);
  fields.Add("cg2", cg2);
  fields.Add("fadeInOut", fadeInOut);
  fields.Add("sdFade", sdFade);
  fields.Add("matStart", matStart);
}

void StartScreen::Awake() {
  engine::GameObject* self = gameObject();
  bgDay_ = self->Find("Bg_1");
  bgNight_ = self->Find("Bg_2");
  btnDay_ = self->Find("Btns/BtnStart_1");
  btnNight_ = self->Find("Btns/BtnStart_2");
  for (engine::GameObject* button : {btnDay_, btnNight_}) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b)
      b->onClick.AddListener([this] { Button_Start(); });
    else
      engine::Log::Warning("StartScreen: a start button is missing below " + self->Path());
  }
  if (!bgDay_ || !bgNight_) engine::Log::Warning("StartScreen: Bg_1 or Bg_2 is missing below " + self->Path());
  if (cg1) rt1 = &cg1->rectTransform();
  if (cg2) rt2 = &cg2->rectTransform();
  // The sequences fade this material without checking it, so one has to exist before
  // BuildSequences runs.
  if (!matStart) matStart = std::make_shared<engine::Material>();
  BuildSequences();
}

void StartScreen::BuildSequences() {
  namespace tw = engine::tween;
  // One missing part leaves both sequences uncreated. OnEnable and Button_Start test IsActive and
  // go on without them.
  if (!canvasGroup || !rt1 || !cg1 || !rt2 || !cg2 || !fadeInOut || !sdFade) {
    engine::Log::Warning("StartScreen: the scene does not give every part of the title; it shows without animation");
    return;
  }
  // Each Join runs alongside the Append before it. With fAniScene at 2 s or less the three groups
  // take 2, 1 and 0.5 s, so the title accepts a press after 3.5 s.
  sceneIn = engine::Sequence::Create()
                .Append(tw::Fade(fadeInOut, 0, 2))
                .Join(tw::Fade(matStart, 1, fAniScene))
                .Append(tw::MoveAnchoredY(rt1, -10, 0.5f).SetRelative().From())
                .Join(tw::Fade(cg1, 1, 1))
                .Append(tw::MoveAnchoredY(rt2, -10, 0.5f).SetRelative().From())
                .Join(tw::Fade(cg2, 1, 0.5f))
                .OnComplete([this] { isFading = false; })
                .SetAutoKill(false)
                .Pause();
  sceneOut = engine::Sequence::Create()
                 .Append(tw::Fade(canvasGroup, 0, fAniScene))
                 .Join(tw::Fade(matStart, 0, fAniScene))
                 .Join(tw::Fade(sdFade, 1, fAniScene))
                 .OnComplete([this] { TitleLeft(); })
                 .SetAutoKill(false)
                 .Pause();
}

void StartScreen::OnEnable() {
  if (!sceneIn.IsActive()) {
    // Without its animation the title is usable at once.
    isFading = false;
  } else {
    isFading = true;
    fadeInOut->gameObject()->SetActive(true);
    sceneIn.Restart();
    // Both groups stay invisible until their own fades begin, later in the sequence.
    cg1->alpha = 0;
    cg2->alpha = 0;
  }
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBgmStart();
  ShowVariant(IsNightHour(LocalHour()));
}

void StartScreen::OnDisable() {
  // Hidden before its entrance ended (a puzzle opened straight away): the entrance would go on
  // running frames for a title nobody sees; the next showing restarts it.
  if (sceneIn.IsPlaying()) sceneIn.Pause();
}

void StartScreen::ShowVariant(bool night) {
  // The other variant stays as the scene left it (hidden).
  if (engine::GameObject* bg = night ? bgNight_ : bgDay_) bg->SetActive(true);
  if (engine::GameObject* button = night ? btnNight_ : btnDay_) button->SetActive(true);
}

void StartScreen::Button_Start() {
  if (isFading) return;
  // Stays set until the next OnEnable, so a second press during the fade cannot start the handover
  // twice.
  isFading = true;
  SoundMgr* sound = SoundMgr::Instance();
  if (sound) sound->PlayEfx("basic_button");
  if (cg2) cg2->alpha = 0;
  // The active chapter is chosen before TitleLeft brings up the main screen.
  if (Picross::PicrossMgr* catalogue = Picross::PicrossMgr::Instance()) catalogue->SetActiveChapter();
  if (sound) sound->FadeOutBgm();
  if (sceneOut.IsActive())
    sceneOut.Restart();
  else
    TitleLeft();
}

// Reached from the end of the fade, or directly from Button_Start when there is no exit sequence.
// The music index is reset before the next track is asked for, and that track starts only while
// "iPopIntro" is 1.
void StartScreen::TitleLeft() {
  if (SoundMgr* sound = SoundMgr::Instance()) {
    sound->ResetBgmIndex();
    if (engine::PlayerPrefs::GetInt("iPopIntro") == 1) sound->PlayNextBgm();
  }
  if (ScreenMgr* screens = ScreenMgr::Instance()) screens->ShowScreenById(ScreenMgr::ScreenId::Main, false, 0.5f);
  gameObject()->SetActive(false);
}
