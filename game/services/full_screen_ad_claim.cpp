/*
 * Pairs one popup claim with one release through held_, so a repeated Shown() keeps the first
 * saved name and a repeated Gone() does nothing.
 */
#include "game/services/full_screen_ad_claim.h"

#include "game/shell/popup_claim.h"
#include "game/shell/popup_names.h"

void FullScreenAdClaim::Shown() {
  if (held_) return;
  before_ = ClaimPopup(PopupName::kAd);
  held_ = true;
}

void FullScreenAdClaim::Gone() {
  if (!held_) return;
  held_ = false;
  ReleasePopup(PopupName::kAd, before_);
}
