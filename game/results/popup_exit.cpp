/*
 * Gives the dialog two ways out. Staying goes through Choose and its fade-out to Closed, while
 * quitting acts at once with no fade. The store button does neither, and whether it appears is
 * decided again each time the dialog is enabled.
 */
#include "game/results/popup_exit.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "game/services/google_play_manager.h"
#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"

ENGINE_REGISTER_COMPONENT(PopupExit);

void PopupExit::Awake() {
  PopupDialog::Awake();
  WireButton(*this, "Content/BtnBack", [this] { BackButton(); });
  WireButton(*this, "Content/BtnExit", [this] { ExitButton(); });
  WireButton(*this, "Content/BtnReview", [this] { ReviewButton(); });
  btnReview_ = gameObject()->Find("Content/BtnReview");
}

void PopupExit::OnEnable() {
  ClaimPopup(PopupName::kPopExit);
  const GooglePlayManager* store = GooglePlayManager::Instance();
  if (btnReview_) btnReview_->SetActive(store && store->HasStorePage());
  PopupDialog::OnEnable();
}

void PopupExit::ExitButton() {
  if (isFading) return;
  PlayButtonSound();
  engine::Platform::Quit();
}

void PopupExit::ReviewButton() {
  if (isFading) return;
  PlayButtonSound();
  // The manager is looked up when the delay ends, not at the click, so one destroyed in between is
  // not called.
  Invoke("InvokeReview", 0.2f, [] {
    if (GooglePlayManager* store = GooglePlayManager::Instance())
      store->OpenUrl();
    else
      engine::Log::Warning("PopupExit: no GooglePlayManager to open the store page");
  });
}

void PopupExit::Closed() {
  CloseOverlay(*this, PopupName::kPopExit);
  gameObject()->SetActive(false);
}
