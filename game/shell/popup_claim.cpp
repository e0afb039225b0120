/*
 * Reads and writes the popup name kept in GameManager. With no manager, claiming returns an empty
 * string, and releasing or asking returns false.
 */
#include "game/shell/popup_claim.h"

#include "engine/core/component.h"
#include "game/progress/game_manager.h"

std::string ClaimPopup(std::string_view name) {
  auto* gm = GameManager::Instance();
  if (!gm) return {};
  std::string previous = gm->sPopType;
  gm->sPopType = std::string(name);
  return previous;
}

bool ReleasePopup(std::string_view name, std::string_view stillOpen) {
  auto* gm = GameManager::Instance();
  if (!gm || gm->sPopType != name) return false;
  gm->sPopType = std::string(stillOpen);
  return true;
}

bool CloseOverlay(engine::Component& overlay, std::string_view name, std::string_view stillOpen) {
  // Runs before the release and whatever its outcome, so timed steps stop even when another
  // overlay's name is now in place.
  overlay.CancelInvoke();
  return ReleasePopup(name, stillOpen);
}

bool HoldsPopup(std::string_view name) {
  auto* gm = GameManager::Instance();
  return gm && gm->sPopType == name;
}
