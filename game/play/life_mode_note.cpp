/*
 * Shows a one-time note over the board and takes it away again. ShowOnce spends the stored flag,
 * activates the object, fades it in and schedules Hide, which Update also calls at the first press
 * or key. leaving_ lets only one fade-out run at a time, and OnDisable resets it with the timer.
 */
#include "game/play/life_mode_note.h"

#include "engine/core/find_part.h"
#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/catalogue/utility.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(LifeModeNote);

namespace {
constexpr const char* kShownKey = "iPopLife";

bool AnyKeyDown() {
  for (int k = 1; k < static_cast<int>(engine::KeyCode::Count); ++k)
    if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>(k))) return true;
  return false;
}
}  // namespace

void LifeModeNote::Awake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  txtNote = engine::FindPart<engine::Text>(gameObject(), "Bubble/txtNote");
  if (txtNote) {
    txtNote->text = UiTexts::Get("board.lifeNote");
    // Language 1 gets smaller text: a size of 36 becomes 33.
    if (Utility::GetLanguage() == 1) txtNote->fontSize = txtNote->fontSize * 11 / 12;
  }
}

void LifeModeNote::ShowOnce() {
  if (engine::PlayerPrefs::GetInt(kShownKey) != 1) return;
  engine::PlayerPrefs::SetInt(kShownKey, 0);
  leaving_ = false;
  gameObject()->SetActive(true);
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    engine::tween::Fade(canvasGroup, 1, kFadeTime).SetLink(gameObject());
  }
  // The wait starts together with the fade-in, so the 8 seconds include its 0.3.
  Invoke("Hide", kShowTime, [this] { Hide(); });
}

void LifeModeNote::Update() {
  if (!leaving_ && (engine::Input::pointerPressed() || AnyKeyDown())) Hide();
}

void LifeModeNote::Hide() {
  // A second press during the fade-out stops here instead of starting another fade.
  if (leaving_ || !gameObject()->activeSelf()) return;
  leaving_ = true;
  CancelInvoke();
  if (!canvasGroup) {
    gameObject()->SetActive(false);
    return;
  }
  engine::tween::Fade(canvasGroup, 0, kFadeTime).SetLink(gameObject()).OnComplete([this] {
    gameObject()->SetActive(false);
  });
}

void LifeModeNote::OnDisable() {
  CancelInvoke();
  leaving_ = false;
}
