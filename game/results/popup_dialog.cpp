/*
 * Gives the small dialogs their opening, their closing and the lock between them. Awake builds two
 * reusable sequences, OnEnable resets the box and plays the first, and Choose records the answer
 * and plays the second, which ends in the subclass's Closed. isFading ties them together: it is
 * set when either sequence starts and cleared when the opening ends.
 */
#include "game/results/popup_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/shell/sound_mgr.h"

namespace {
constexpr float kBoxTime = 0.2f;
constexpr float kBoxRise = 100;
constexpr float kBoxSmall = 0.5f;
}  // namespace

// A missing button drops the handler and returns nullptr, so the dialog goes on without it.
engine::Button* WireButton(engine::Component& owner, std::string_view path, std::function<void()> handler) {
  engine::GameObject* found = owner.gameObject()->Find(path);
  engine::Button* button = found ? found->GetComponent<engine::Button>() : nullptr;
  if (button)
    button->onClick.AddListener(std::move(handler));
  else
    engine::Log::Warning(std::string(owner.TypeName()) + ": no button at " + owner.gameObject()->Path() + "/" +
                         std::string(path));
  return button;
}

engine::Text* FindText(const engine::Component& owner, std::string_view path) {
  engine::GameObject* found = owner.gameObject()->Find(path);
  return found ? found->GetComponent<engine::Text>() : nullptr;
}

void PopupDialog::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("canvasCont", canvasCont);
  f.Add("fAniScene", fAniScene);
}

void PopupDialog::Awake() {
  id = ScreenMgr::ScreenId::Empty;
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasCont)
    if (engine::GameObject* content = gameObject()->Find("Content"))
      canvasCont = content->GetComponent<engine::CanvasGroup>();
  if (canvasCont) rtCont = &canvasCont->rectTransform();
  // The sequences stay empty here, so OnEnable opens the dialog unlocked and Choose calls Closed
  // directly.
  if (!canvasGroup || !canvasCont) {
    engine::Log::Warning(std::string(TypeName()) + ": " + gameObject()->Path() +
                         " needs an opacity group on itself and on Content; it shows without animation");
    return;
  }
  namespace tw = engine::tween;
  // The four tweens start together and the longest decides: with fAniScene at 0.5 input opens
  // after 0.5 s, although the box settles after 0.2 s.
  sceneIn = engine::Sequence::Create()
                .Append(tw::Fade(canvasGroup, 1, fAniScene))
                .Join(tw::MoveAnchoredY(rtCont, kBoxRise, kBoxTime).SetRelative())
                .Join(tw::Scale(rtCont, 1, kBoxTime))
                .Join(tw::Fade(canvasCont, 1, kBoxTime))
                .OnComplete([this] { isFading = false; })
                .SetAutoKill(false)
                .Pause();
  // The box goes first and the whole dialog fades after it, so Closed runs after 0.2 + 0.5 = 0.7
  // s. The relative moves must stay equal and opposite to bring the box back to its starting
  // height.
  sceneOut = engine::Sequence::Create()
                 .Append(tw::MoveAnchoredY(rtCont, -kBoxRise, kBoxTime).SetRelative())
                 .Join(tw::Scale(rtCont, kBoxSmall, kBoxTime))
                 .Join(tw::Fade(canvasCont, 0, kBoxTime))
                 .Append(tw::Fade(canvasGroup, 0, fAniScene))
                 .OnComplete([this] { Closed(); })
                 .SetAutoKill(false)
                 .Pause();
}

void PopupDialog::OnEnable() {
  if (!sceneIn.IsActive()) {
    isFading = false;
    return;
  }
  isFading = true;
  // Scale and opacities are set before the restart, so the dialog doesn't flash at full size.
  rtCont->localScale = {kBoxSmall, kBoxSmall, 1};
  canvasGroup->alpha = 0;
  canvasCont->alpha = 0;
  sceneIn.Restart();
}

bool PopupDialog::Choose(std::string_view choice) {
  if (isFading) return false;
  isFading = true;
  PlayButtonSound();
  // Stored before the close begins, because without animation Closed runs before this method
  // returns.
  sType = std::string(choice);
  if (sceneOut.IsActive())
    sceneOut.Restart();
  else
    Closed();
  return true;
}

void PopupDialog::PlayButtonSound() const {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
}
