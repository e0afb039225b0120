/*
 * Looks up the current platform's store page on waking and opens it on request. It also runs the
 * review in two steps, launching the flow only with the info that the request returned.
 */
#include "game/services/google_play_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/platform/system.h"
#include "services/service_config.h"

ENGINE_REGISTER_COMPONENT(GooglePlayManager);

namespace {
constexpr const char* kServiceConfig = "config/services.json";
}

void GooglePlayManager::Awake() {
  instance_ = this;
  REVIEW_URL =
      services::LoadServiceConfig(engine::AssetPath(kServiceConfig)).review.StorePage(engine::Platform::Name());
}

void GooglePlayManager::OnDestroy() {
  // A newer instance may have registered itself since, and its pointer must survive this one's
  // end.
  if (instance_ == this) instance_ = nullptr;
  *alive_ = false;
}

void GooglePlayManager::LaunchReview() {
  try {
    _reviewManager = services::CreateReviewClient();
    services::ReviewClient* client = _reviewManager.get();
    // The callback keeps its own copy of alive_, so the flag stays readable after this object is
    // destroyed. It must be tested before _reviewManager, which is a member.
    client->RequestReviewFlow([this, client, alive = alive_](int error, std::optional<services::ReviewInfo> info) {
      // The manager is gone, or a newer request replaced this client: the answer goes nowhere.
      if (!*alive || error != 0 || !info || client != _reviewManager.get()) return;
      client->LaunchReviewFlow(*info, [] {});
    });
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("review: the request could not start: ") + e.what());
  }
}

void GooglePlayManager::OpenUrl() {
  if (REVIEW_URL.empty()) {
    engine::Log::Warning("GooglePlayManager: no store page is configured");
    return;
  }
  engine::Platform::OpenURL(REVIEW_URL);
}
