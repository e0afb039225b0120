/*
 * Watches the preference store and turns a saving problem into a toast that fades in, stays a
 * while and fades out. Update picks the reason, Show fills and reveals the panel, and the delayed
 * Hide fades it away. The two flags are never cleared again, which limits each reason to one
 * notice per component.
 */
#include "game/shell/save_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/localized_text.h"

ENGINE_REGISTER_COMPONENT(SaveNotice);

void SaveNotice::Awake() {
  group_ = gameObject()->GetComponent<engine::CanvasGroup>();
  panel_ = gameObject()->Find("Panel");
  engine::GameObject* text = gameObject()->Find("Panel/txt");
  label_ = text ? text->GetComponent<LocalizedText>() : nullptr;
  if (!group_ || !panel_ || !label_)
    engine::Log::Warning("SaveNotice: " + gameObject()->Path() +
                         " needs a CanvasGroup and Panel/txt with a LocalizedText");
  if (panel_) panel_->SetActive(false);
}

void SaveNotice::Update() {
  const engine::PrefStore& store = engine::PlayerPrefs::Store();
  if (store.savingDisabled() && !shownNotSaving_) {
    // Set before Show, so the reason counts as shown even when Show returns early because a scene
    // part is missing.
    shownNotSaving_ = true;
    Show("notice.notSaving");
  } else if (!store.savingDisabled() && !store.lastWriteOk() && !shownCannotSave_) {
    shownCannotSave_ = true;
    Show("notice.cannotSave");
  }
}

void SaveNotice::Show(const char* key) {
  if (!group_ || !panel_ || !label_) return;
  label_->key = key;
  panel_->SetActive(true);  // shows the text through the LocalizedText
  label_->Refresh();
  group_->alpha = 0;
  // Unscaled: the notice also comes and goes while the game's clock is stopped.
  engine::tween::Kill(group_);
  engine::tween::Fade(group_, 1, kFadeSeconds)
      .SetTarget(group_)
      .SetLink(gameObject())
      .SetUpdate(engine::TimeMode::Unscaled);
  // A second notice restarts the countdown; otherwise the first one's pending hide would cut it
  // short.
  CancelInvoke("HideNotice");
  Invoke("HideNotice", kShownSeconds, [this] { Hide(); });
}

void SaveNotice::Hide() {
  // Shares group_ as target with the fade in, so a new Show can kill it midway.
  engine::tween::Fade(group_, 0, kFadeSeconds)
      .SetTarget(group_)
      .SetLink(gameObject())
      .SetUpdate(engine::TimeMode::Unscaled)
      .OnComplete([this] { panel_->SetActive(false); });
}
