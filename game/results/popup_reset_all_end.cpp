/*
 * Plays the notice in steps: OnEnable starts a repeating tick, CheckCount writes the dots, and its
 * last tick brings in the box. QUIT depends on two separate conditions, the end of the box's
 * animation and the cloud's answer, which may come in either order.
 */
#include "game/results/popup_reset_all_end.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "engine/tween/rect_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/results/popup_dialog.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"
#include "game/shell/sound_mgr.h"

ENGINE_REGISTER_COMPONENT(PopupResetAllEnd);

void PopupResetAllEnd::DescribeFields(engine::FieldList& f) {
  GameScreen::DescribeFields(f);
  f.Add("canvasCont", canvasCont);
  f.Add("tDown", tDown);
}

void PopupResetAllEnd::Awake() {
  id = ScreenMgr::ScreenId::Empty;
  if (!canvasCont)
    if (engine::GameObject* content = gameObject()->Find("Content"))
      canvasCont = content->GetComponent<engine::CanvasGroup>();
  if (canvasCont) rtCont = &canvasCont->rectTransform();
  tYes = FindText(*this, "Content/BtnYes/txt");
  tTitle = FindText(*this, "Content/txtTitle");
  if (!tDown) tDown = FindText(*this, "txtDown");
  btnYes_ = WireButton(*this, "Content/BtnYes", [this] { Button_Yes(); });
  // Without these parts the sequence is not built, and OnEnable then skips the count.
  if (!canvasCont || !tDown) {
    engine::Log::Warning("PopupResetAllEnd: " + gameObject()->Path() +
                         " needs Content with an opacity group and txtDown");
    return;
  }
  namespace tw = engine::tween;
  sequenceIn = engine::Sequence::Create()
                   .Append(tw::Fade(canvasCont, 1, fAniCon))
                   .Join(tw::Scale(rtCont, 1, 0.2f))
                   .OnComplete([this] { isFading = false; })
                   .SetAutoKill(false)
                   .Pause();
}

void PopupResetAllEnd::OnEnable() {
  ClaimPopup(PopupName::kResetAllEnd);
  isFading = true;
  iCount = 0;
  if (!sequenceIn.IsActive()) {
    isFading = false;
    return;
  }
  tDown->text = "";
  tDown->gameObject()->SetActive(true);
  canvasCont->alpha = 0;
  InvokeRepeating("CheckCount", 0, 0.5f, [this] { CheckCount(); });
  // The time limit runs from the moment the notice shows and ends in the same method as a real
  // answer.
  Invoke("CloudOverdue", kCloudWait, [this] { CloudAnswered(); });
}

// With a tick each half second, "." shows at the start and "....." at about 2 s. The sixth tick,
// at about 2.5 s, hides the dots and starts the box.
void PopupResetAllEnd::CheckCount() {
  tDown->text = aDown[iCount];
  ++iCount;
  if (iCount < static_cast<int>(aDown.size())) return;
  tDown->gameObject()->SetActive(false);
  // Another tick would read aDown[6], past the end of the array.
  CancelInvoke("CheckCount");
  // Half size gives the scale to 1 something to grow from.
  rtCont->localScale = {0.5f, 0.5f, 1};
  sequenceIn.Restart();
}

// QUIT shows dimmed while the cloud has not answered.
void PopupResetAllEnd::CloudPending() {
  cloudPending_ = true;
  if (btnYes_) btnYes_->interactable = false;
}

// Called by the reset's callback and by the time limit. An answer after the limit just sets the
// same state again.
void PopupResetAllEnd::CloudAnswered() {
  cloudPending_ = false;
  if (btnYes_) btnYes_->interactable = true;
  CancelInvoke("CloudOverdue");
}

void PopupResetAllEnd::Button_Yes() {
  if (!QuitIsLive()) return;
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
  engine::Platform::Quit();
}
