#include "game/services/max_ad_manager.h"

#include "engine/core/time.h"

ENGINE_REGISTER_COMPONENT(MaxAdManager);

bool MaxAdManager::ShowDelayInterstitial() {
  if (!interstitialReady) return false;
  double now = engine::Time::unscaledTime();
  if (lastInterstitialAt_ && now - *lastInterstitialAt_ < SHOW_INTERSTITIAL_DELAY_TIME) return false;
  lastInterstitialAt_ = now;
  return true;
}

void MaxAdManager::ShowRewardedAd(std::function<void()> callback) {
  if (!rewardedReady || !callback) return;
  callback();
}
