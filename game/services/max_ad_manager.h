#pragma once
// The ad scheduler the screens call (through GameManager.maxAd): the banner during play, an
// interstitial after a solved puzzle at most once every SHOW_INTERSTITIAL_DELAY_TIME seconds, and
// the rewarded ad of the fail screen. It drives the ad service of services/ad_service.h; failed
// loads are retried after 2, 4, 8, 16, 32 and then 64 seconds.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "game/services/full_screen_ad_claim.h"
#include "game/services/simple_timer.h"

namespace services {
class AdService;
struct FullScreenAdEvents;
}  // namespace services

class MaxAdManager : public engine::Component {
  ENGINE_COMPONENT(MaxAdManager)
 public:
  static constexpr double SHOW_INTERSTITIAL_DELAY_TIME = 300.0;
  using SimpleTimer = AdPacingTimer;

  // Configuration (assets/config/services.json), read when the manager starts.
  std::string bannerAdUnitId;
  std::string InterstiAdUnitId;
  std::string rewardAdUnitId;
  int retryAttemptReward = 0;
  int retryAttempt = 0;
  // Started when the last interstitial was shown; none before the first of this run.
  std::optional<SimpleTimer> simpleTimer;
  // The completion of the rewarded showing under way; runs at most once.
  std::function<void()> onUserEarnedReward;

  void DescribeFields(engine::FieldList&) override {}
  void Start() override;
  void OnDestroy() override;

  void ShowBannerView(bool show);
  void HideBannerView() { ShowBannerView(false); }
  // Shows an interstitial when one is ready and the last was long enough ago; true if shown.
  bool ShowDelayInterstitial();
  // Shows a rewarded ad if one is ready (true); callback runs once when the reward is earned.
  // With none ready nothing is shown and callback never runs.
  bool ShowRewardedAd(std::function<void()> callback);
  void PlayNextBgmShowAferAd();

  void LoadInterstitial();
  void LoadRewardedAd();
  // Seconds before the next load after `attempt` failures in a row.
  static float RetryDelay(int attempt);

  bool IsBannerShown() const;
  // A full-screen ad covers the game.
  bool IsShowingAd() const;

 private:
  void OnInitialized();
  // Loaded resets the failure count, a failed load retries after RetryDelay, hidden loads anew.
  void WireFormat(services::FullScreenAdEvents& events, int& retries, const char* loadName, std::function<void()> load);
  void RefreshHouseAds() const;

  std::shared_ptr<services::AdService> service_;
  bool initialized_ = false;
  bool bannerWanted_ = false;  // asked for before the service was ready
  FullScreenAdClaim claim_;
};
