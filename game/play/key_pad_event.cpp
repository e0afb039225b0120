/*
 * Turns presses of one keypad key into changes on the shared PlayScreen. Awake fixes the key's
 * role; Press then switches the tool, applies it, or moves the cursor and starts a repeating move,
 * and Release ends the hold. The hold flags bDownV and bDownX live on the screen, not on the key,
 * so an arrow key can see that a fill or cross key is down.
 */
#include "game/play/key_pad_event.h"

#include "engine/tween/tween.h"
#include "game/play/keypad_role.h"
#include "game/play/play_btns.h"
#include "game/play/play_screen.h"
#include "game/progress/game_manager.h"

ENGINE_REGISTER_COMPONENT(KeyPadEvent);

void KeyPadEvent::DescribeFields(engine::FieldList& f) {
  f.Add("gm", gm);
  f.Add("fAniScene", fAniScene);
}

void KeyPadEvent::Awake() {
  rtCont = &rectTransform();
  sName = KeyRoleFromName(name());
}

void KeyPadEvent::OnPointerDown(engine::PointerEventData& event) {
  if (event.button == engine::PointerButton::Left) Press();
}
void KeyPadEvent::OnPointerUp(engine::PointerEventData&) { Release(); }

void KeyPadEvent::ScaleTo(float from, float to) {
  engine::RectTransform* rt = rtCont;
  // Ends the tween of an earlier press or release, which would otherwise keep driving the same
  // scale.
  engine::tween::Kill(rt);
  rt->localScale = {from, from, 1};
  engine::tween::To<float>([rt] { return rt->localScale.x; },
                           [rt](float s) {
                             rt->localScale = {s, s, 1};
                           },
                           to, fAniScene)
      .SetTarget(rt)
      .SetLink(gameObject());
}

// The fill key (fill = true) or the cross key, by the keypad variant and the control mode.
void KeyPadEvent::SelectTool(bool fill) {
  PlayScreen& b = *gm;
  if (b.iOneHandMode == 1) {
    // Select-then-apply keypads swap the two keys' tools.
    b.PlayEfx("basic_button");
    b.bFMode = !fill;
    b.bXMode = fill;
    return;
  }
  if (b.iConType == 2) {
    b.PlayEfx("basic_button");
    b.bFMode = fill;
    b.bXMode = !fill;
    if (b.playBtns) b.playBtns->LightTool(fill);
    (fill ? b.bDownV : b.bDownX) = true;
    // Applies the tool at the press itself; while the hold flag stays set, each arrow move applies
    // it again.
    b.ChangeDataUp();
    return;
  }
  // In touch mode the key only chooses the tool, so pressing the one already chosen does nothing,
  // not even a sound.
  if (fill ? b.bFMode : b.bXMode) return;
  b.PlayEfx("basic_button");
  b.bFMode = fill;
  b.bXMode = !fill;
  if (b.playBtns) b.playBtns->LightTool(fill);
}

void KeyPadEvent::Press() {
  held_ = true;
  ScaleTo(1, 0.9f);
  if (!gm) return;
  PlayScreen& b = *gm;
  // A blocked press has already shrunk the key and set held_, so it still needs its release.
  if ((b.gm && !b.gm->sPopType.empty()) || b.isFading || b.bEnd) return;
  if (sName == "V" || sName == "X") {
    SelectTool(sName == "V");
    return;
  }
  if (sName == "C") {
    if (b.iConType == 2 && b.iOneHandMode == 1) {
      b.PlayEfx("basic_button");
      b.ChangeDataUp();
    }
    return;
  }
  int dx = sName == "R" ? 1 : sName == "L" ? -1 : 0;
  int dy = sName == "D" ? 1 : sName == "U" ? -1 : 0;
  if (dx == 0 && dy == 0) return;
  if (b.iConType == 1) {
    if (b.bDown) b.SetDefaultDrag();  // the arrow takes over from a drag under way
    b.iConType = 2;
    b.ResetGameController();
  }
  b.PlayEfx("basic_button");
  b.iMoveXDir = dx;
  b.iMoveYDir = dy;
  b.MoveCursor(dx, dy);
  b.iStartX = b.iStartY = -1;
  if (b.iConType == 2 && b.iOneHandMode == 0 && (b.bDownV || b.bDownX)) b.ChangeDataUp();
  CancelInvoke("AutoMoveCheck");
  // A held arrow waits 0.2 s, then moves one more step every 0.15 s; cancelling first keeps a
  // second press from stacking repeats.
  InvokeRepeating("AutoMoveCheck", 0.2f, 0.15f, [this] { AutoMoveCheck(); });
}

void KeyPadEvent::AutoMoveCheck() {
  if (!gm || gm->bEnd || gm->isFading || (gm->gm && !gm->gm->sPopType.empty())) {
    CancelInvoke("AutoMoveCheck");
    return;
  }
  PlayScreen& b = *gm;
  b.PlayEfx("basic_button");
  b.MoveCursor(b.iMoveXDir, b.iMoveYDir);
  if (b.iConType == 2 && b.iOneHandMode == 0 && (b.bDownV || b.bDownX)) b.ChangeDataUp();
}

void KeyPadEvent::Release() {
  held_ = false;
  ScaleTo(1, 1);
  if (!gm) return;
  PlayScreen& b = *gm;
  if (sName == "V")
    b.bDownV = false;
  else if (sName == "X")
    b.bDownX = false;
  else if (sName != "C")
    CancelInvoke("AutoMoveCheck");
}

void KeyPadEvent::ReleaseHold() {
  // Keys that are not down skip the release and its scale animation.
  if (held_) Release();
}
