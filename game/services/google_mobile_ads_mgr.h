#pragma once
// The second ad manager, driving the ad network's client directly: the same operations as
// MaxAdManager, with its own pacing. No screen calls it and the main scene does not hold it, so
// ads are never shown twice; placed on an object it starts itself 0.8 s after it wakes, loads
// ads, checks every 20 s for ads to reload, and grants a reward when the app returns from the
// ad (on the desktop the house ad closing is that return).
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
}

class GoogleMobileAdsMgr : public engine::Component {
  ENGINE_COMPONENT(GoogleMobileAdsMgr)
 public:
  static constexpr double SHOW_INTERSTITIAL_DELAY_TIME = 300.0;
  static constexpr float kCheckInterval = 20;
  using SimpleTimer = AdPacingTimer;

  // Configuration (assets/config/services.json).
  std::string unitId_reward;
  std::string unitId_banner;
  std::string unitId_intertial;
  std::optional<SimpleTimer> simpleTimer;
  std::function<void()> onUserEarnedReward;
  bool bShowEndIntertial = false;  // an interstitial opened and the app has not come back yet
  bool bShowEndReward = false;     // a reward was earned and not granted yet

  static GoogleMobileAdsMgr* instance() { return instance_; }

  void DescribeFields(engine::FieldList&) override {}
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pause) override;

  void ShowBannerView(bool show);
  void HideBannerView() { ShowBannerView(false); }
  bool ShowDelayInterstitial();
  bool ShowRewardedAd(std::function<void()> callback);
  void PlayNextBgmShowAferAd();

  void Start2();
  void RequestBannerAd();
  void RequestInterstitial();
  void CreateAndLoadRewardedAd();
  void CheckLoadAd();

  bool IsBannerShown() const;
  bool IsShowingAd() const;

 private:
  void OnInitComplete();
  void OnAdRewarded();
  // The app is back from an ad: the earned reward is granted and the music resumes.
  void ReturnFromAd();

  static inline GoogleMobileAdsMgr* instance_ = nullptr;
  std::shared_ptr<services::AdService> service_;
  bool initialized_ = false;
  std::string testDeviceId_;
  FullScreenAdClaim claim_;
  bool rewardedShowing_ = false;
};
