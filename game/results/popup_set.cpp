/*
 * Shows the stored settings and writes each change as it is made. Awake collects the knobs and
 * colour markers and sets them from PlayerPrefs; clicks then update the preference and its display
 * together. isFading blocks input during the fades, and sPopType2 in GameManager records which
 * question was opened on top, so the back key can be passed to it. ClickExit fades the popup out,
 * gives back the popup claim and has a running puzzle take up the settings.
 */
#include "game/results/popup_set.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/play_screen.h"
#include "game/play/scene_lookup.h"
#include "game/progress/block_color_setting.h"
#include "game/progress/game_manager.h"
#include "game/results/popup_dialog.h"
#include "game/results/popup_mode.h"
#include "game/results/popup_paths.h"
#include "game/results/popup_reset_all.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"

ENGINE_REGISTER_COMPONENT(PopupSet);

using engine::PlayerPrefs;

namespace {
// The order must match enum Option, because the index is passed to ClickOption and also picks the
// knob in goOn.
constexpr const char* kOptionPaths[] = {"Content/Music/BtnToggle", "Content/Sound/BtnToggle",
                                        "Content/Lifemode/BtnToggle", "Content/Autofill/BtnToggle"};
// This name and kResetAllName go into sPopType2 when a question opens, and EscapeButton compares
// against them.
constexpr const char* kLifeModeName = "LifeMode";
constexpr engine::Color kTrackOff{1, 1, 1, 0.4f};
constexpr const char* kResetAllName = "ResetAll";
}  // namespace

void PopupSet::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("playScreen", playScreen);
  f.Add("bgImg", bgImg);
  f.Add("cgContent", cgContent);
  f.Add("tLists", tLists);
  f.Add("fTimeToggle", fTimeToggle);
}

void PopupSet::Awake() {
  gm = GameManager::Instance();
  if (!playScreen) playScreen = FindComponentAt<PlayScreen>(kPlayScreenPath);
  if (!popupLifeMode) popupLifeMode = FindComponentAt<PopupMode>(kPopupModePath);
  if (!popupResetAll) popupResetAll = FindComponentAt<PopupResetAll>(kPopupResetAllPath);
  // Must run before the Set calls below: it fills goOn and goColorSel, and with those lists empty
  // the calls would show nothing.
  WireControls();
  BuildSequences();
  SetBgm();
  SetSound();
  SetLifeMode();
  SetAutoFillX();
  SetMapColor();
}

void PopupSet::WireControls() {
  WireButton(*this, "Content/BtnExit", [this] { ClickExit(); });
  for (int option = 0; option < 4; ++option) {
    WireButton(*this, kOptionPaths[option], [this, option] { ClickOption(option); });
    engine::GameObject* knob = gameObject()->Find(std::string(kOptionPaths[option]) + "/On");
    // A missing knob is stored as null, so the later entries keep their Option index.
    goOn.push_back(knob ? knob->GetComponent<engine::Image>() : nullptr);
  }
  for (int i = 0; i < BlockColorSetting::kCount; ++i) {
    // The scene numbers its buttons from 1 and the stored colour counts from 0, so index 0 belongs
    // to Btn1.
    const std::string button = "Content/Colors/list/Btn" + std::to_string(i + 1);
    WireButton(*this, button, [this, i] { ClickColor(i); });
    engine::GameObject* marker = gameObject()->Find(button + "/On");
    goColorSel.push_back(marker ? &marker->rectTransform() : nullptr);
  }
  btnResetAll = WireButton(*this, "Content/Resetall", [this] { ClickResetAllPuzzle(); });
  if (btnResetAll) cgResetBtn = btnResetAll->GetComponent<engine::CanvasGroup>();
}

// The background comes first on the way in (0.2 s, then 0.6 s for the content) and last on the way
// out. If a part is missing neither sequence exists, and opening and closing happen at once.
void PopupSet::BuildSequences() {
  if (!bgImg || !cgContent) {
    engine::Log::Warning("PopupSet: " + gameObject()->Path() +
                         " needs bgImg and cgContent; it shows without animation");
    return;
  }
  namespace tw = engine::tween;
  sceneIn = engine::Sequence::Create()
                .Append(tw::Fade(bgImg, 1, 0.2f))
                .Append(tw::Fade(cgContent, 1, 0.6f))
                .SetEase(engine::Ease::InOutQuad)
                .OnComplete([this] { isFading = false; })
                .SetAutoKill(false)
                .Pause();
  sceneOut = engine::Sequence::Create()
                 .Append(tw::Fade(cgContent, 0, 0.4f))
                 .Append(tw::Fade(bgImg, 0, 0.2f))
                 .OnComplete([this] {
                   isFading = false;
                   ReleasePopup(PopupName::kPopupSet, underneath_);
                   gameObject()->SetActive(false);
                 })
                 .SetAutoKill(false)
                 .Pause();
}

// Without a screen manager or an active screen the answer is no, which leaves the reset button
// usable and lets life mode change without a question.
bool PopupSet::OverBoard() const {
  auto* screens = ScreenMgr::Instance();
  return screens && screens->ActiveScreen && screens->ActiveScreen->id == ScreenMgr::ScreenId::Play;
}

void PopupSet::OnEnable() {
  std::string previous = ClaimPopup(PopupName::kPopupSet);
  // The pause dialog's hand-over name is replaced for good; anything else is given back.
  underneath_ = previous == PopupName::kPopupSet || previous == PopupName::kSet ? "" : previous;
  // Forgets a question from an earlier visit; otherwise the back key could go to that dialog
  // instead of closing this popup.
  if (gm) gm->sPopType2 = "";
  const bool overBoard = OverBoard();
  // Decided at each opening, as the same popup serves both screens.
  if (btnResetAll) btnResetAll->interactable = !overBoard;
  if (cgResetBtn) cgResetBtn->alpha = overBoard ? 0.2f : 1;
  if (!sceneIn.IsActive()) {
    // No fade will come to clear the flag, and the controls ignore clicks while it is set.
    isFading = false;
    return;
  }
  isFading = true;
  // Both parts start transparent, so the content stays hidden while the background fades in.
  bgImg->color.a = 0;
  cgContent->alpha = 0;
  sceneIn.Restart();
}

void PopupSet::PlayButtonSound() const {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
}

// Sets the knob's colour, the track's colour and the knob's position for one option. An option
// without a knob is skipped.
void PopupSet::ShowKnob(int option, bool on, bool animate) {
  engine::Image* knob = option < static_cast<int>(goOn.size()) ? goOn[option] : nullptr;
  if (!knob) return;
  namespace tw = engine::tween;
  // Stops what an earlier click left running, on the image and on its rectangle separately, so two
  // quick clicks do not pull the knob both ways.
  engine::tween::Kill(knob);
  engine::tween::Kill(&knob->rectTransform());
  // The colours change over fTimeToggle even when animate is false; that flag affects the position
  // alone.
  tw::ColorTo(knob, on ? engine::Color::White() : colorOff, fTimeToggle);
  // The track greys with the knob, so "off" reads at a glance.
  if (engine::GameObject* toggle = knob->gameObject()->parent())
    if (auto* track = toggle->GetComponent<engine::Image>()) {
      engine::tween::Kill(track);
      tw::ColorTo(track, on ? engine::Color::White() : kTrackOff, fTimeToggle);
    }
  // The two positions mirror each other around the anchor: 20 for on, -20 for off.
  const float x = on ? kKnobX : -kKnobX;
  if (animate)
    tw::MoveAnchoredX(&knob->rectTransform(), x, fTimeToggle);
  else
    knob->rectTransform().anchoredPosition.x = x;
}

bool PopupSet::FlipOption(const char* key, int option) {
  // A stored 0 becomes 1, and a value other than 0 becomes 0.
  const bool on = PlayerPrefs::GetInt(key) == 0;
  PlayerPrefs::SetInt(key, on ? 1 : 0);
  ShowKnob(option, on, true);
  return on;
}

// These four read the preference and place the knob without moving it; they write nothing.
void PopupSet::SetBgm() { ShowKnob(Music, PlayerPrefs::GetInt("iBgm") == 1, false); }
void PopupSet::SetSound() { ShowKnob(Sound, PlayerPrefs::GetInt("iSound") == 1, false); }
void PopupSet::SetLifeMode() { ShowKnob(LifeMode, PlayerPrefs::GetInt("iCheckError") == 1, false); }
void PopupSet::SetAutoFillX() { ShowKnob(AutoFillX, PlayerPrefs::GetInt("iAutoX") == 1, false); }

void PopupSet::ClickOption(int iSel) {
  if (isFading) return;
  PlayButtonSound();
  SoundMgr* sound = SoundMgr::Instance();
  switch (iSel) {
    case Music:
      if (FlipOption("iBgm", Music)) {
        // The preference is already written at this point, so the player is called with the new
        // setting in place.
        if (sound) sound->PlayNextBgm();
      } else if (sound) {
        sound->StopBgm();
      }
      break;
    case Sound: {
      const bool on = FlipOption("iSound", Sound);
      if (sound) sound->SetUseEfxSound(on);
      break;
    }
    case LifeMode:
      // Away from the board the change is made at once. Over it this click only opens the
      // question, and the preference stays as it is until ReturnPop receives "Yes".
      if (!OverBoard()) {
        SetLifeModeChange();
      } else if (popupLifeMode) {
        popupLifeMode->gameObject()->SetActive(true);
        if (gm) gm->sPopType2 = kLifeModeName;
      }
      break;
    case AutoFillX:
      FlipOption("iAutoX", AutoFillX);
      break;
    default:
      break;
  }
}

void PopupSet::SetLifeModeChange() { FlipOption("iCheckError", LifeMode); }

// An answer other than "Yes" leaves the life mode as it was.
void PopupSet::ReturnPop(const std::string& sType) {
  if (sType == "Yes") SetLifeModeChange();
}

void PopupSet::ClickColor(int iSelIdx) {
  // Read before the new colour is written, because the old index is needed to switch its marker
  // off.
  const int stored = BlockColorSetting::Read();
  // Choosing the current colour again does nothing: no sound, no write and no punch.
  if (isFading || iSelIdx == stored || iSelIdx < 0 || iSelIdx >= static_cast<int>(goColorSel.size())) return;
  PlayButtonSound();
  if (goColorSel[stored]) goColorSel[stored]->gameObject()->SetActive(false);
  PlayerPrefs::SetInt("iBColor", iSelIdx);
  if (goColorSel[iSelIdx]) goColorSel[iSelIdx]->gameObject()->SetActive(true);
  // Reads the preference again to find the marker, so it has to follow the write above.
  StartDoPunchColorSel();
}

void PopupSet::SetMapColor() {
  // All markers go off first, whatever state the scene gave them, so just the stored one ends up
  // showing.
  for (engine::RectTransform* marker : goColorSel)
    if (marker) marker->gameObject()->SetActive(false);
  const int stored = BlockColorSetting::Read();
  if (stored < static_cast<int>(goColorSel.size()) && goColorSel[stored])
    goColorSel[stored]->gameObject()->SetActive(true);
  StartDoPunchColorSel();
}

void PopupSet::StartDoPunchColorSel() {
  const int stored = BlockColorSetting::Read();
  if (stored >= static_cast<int>(goColorSel.size()) || !goColorSel[stored]) return;
  engine::RectTransform* marker = goColorSel[stored];
  // Finishes a punch still running, so the new one starts from the marker's normal scale and not
  // from a size in between.
  engine::tween::Complete(marker);
  engine::tween::PunchScale(marker, {0.3f, 0.3f, 0.3f}, 0.3f, 6, 0);
}

void PopupSet::ClickResetAllPuzzle() {
  // Checks the board itself as well, in addition to the button state set in OnEnable.
  if (isFading || OverBoard()) return;
  PlayButtonSound();
  if (popupResetAll) popupResetAll->gameObject()->SetActive(true);
  if (gm) gm->sPopType2 = kResetAllName;
}

void PopupSet::ClickExit() {
  if (isFading) return;
  isFading = true;
  PlayButtonSound();
  // The popup keeps the back key until it has faded out, so a back press while it leaves does
  // not reach the screen below.
  if (sceneOut.IsActive()) {
    sceneOut.Restart();
  } else {
    // Does at once what the end of sceneOut does otherwise: clear the flag, give the claim back
    // and switch the popup off.
    isFading = false;
    ReleasePopup(PopupName::kPopupSet, underneath_);
    gameObject()->SetActive(false);
  }
  // Runs on the click itself, without waiting for the fade out; the settings were stored as each
  // control was used.
  if (OverBoard() && playScreen) playScreen->SettingChange();
}

// Passes the back key to the question recorded in sPopType2. With no name recorded, no GameManager
// or no such dialog found, it closes the settings instead.
void PopupSet::EscapeButton() {
  if (isFading) return;
  const std::string open = gm ? gm->sPopType2 : "";
  if (open == kResetAllName && popupResetAll)
    popupResetAll->EscapeButton();
  else if (open == kLifeModeName && popupLifeMode)
    popupLifeMode->EscapeButton();
  else
    ClickExit();
}
