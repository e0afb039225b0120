#pragma once
// The ad scheduler the screens call. It keeps the pacing of interstitials and the banner's state;
// the ad services themselves plug in behind it.
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/fields.h"

class MaxAdManager : public engine::Component {
  ENGINE_COMPONENT(MaxAdManager)
 public:
  static constexpr double SHOW_INTERSTITIAL_DELAY_TIME = 300.0;

  void DescribeFields(engine::FieldList&) override {}

  void ShowBannerView(bool show) { bannerShown = show; }
  void HideBannerView() { bannerShown = false; }
  // Shows an interstitial when one is ready and the last was long enough ago.
  bool ShowDelayInterstitial();
  // Runs callback once the reward has been earned; with no ad ready it never runs.
  void ShowRewardedAd(std::function<void()> callback);

  bool bannerShown = false;
  // House ads are always at hand on the desktop; tests turn them off.
  bool interstitialReady = true;
  bool rewardedReady = true;

 private:
  std::optional<double> lastInterstitialAt_;  // unscaled seconds
};
