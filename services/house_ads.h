#pragma once
// The desktop ad service: house ads for the game itself, drawn over the game from the scene file
// scenes/house_ads.json. No network: a load finishes after a set latency, and the mode decides
// how (--ads rewarded|house|none|failing). The banner is a strip at the bottom of the window; the
// interstitial and the rewarded ad cover the whole window, take every touch while they are up and
// count down before they can be closed (interstitial) or before they grant the reward and close
// by themselves (rewarded; closing it early asks first, then grants nothing).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/picture.h"
#include "services/ad_service.h"

namespace services {

enum class HouseAdMode {
  // The rewarded ad fills; interstitials and banners get no fill, as from a network without
  // inventory (the desktop's default: the rewarded ad is a game mechanic, the others advertise
  // only the game itself).
  Rewarded,
  House,    // every load succeeds
  None,     // no ad is ever ready: loads never finish
  Failing,  // every load fails
};
const char* HouseAdModeName(HouseAdMode mode);

// What one ad shows: a picture of the game's with a title and a line under it.
struct HouseAdCreative {
  engine::PicturePtr picture;
  std::string title;
  std::string line;
};

// The service's own words, in the player's language (the game supplies them).
struct HouseAdTexts {
  std::string tag = "AD";
  std::string close = "CLOSE";
  std::string closeIn = "{n}";             // interstitial countdown; {n} is the seconds left
  std::string rewardIn = "Reward in {n}";  // rewarded countdown
  std::string rewardEarned = "Reward earned";
  // Shown when a rewarded ad's close button is pressed before the reward is earned.
  std::string closeWarning = "Close now and you won't get the reward";
};

enum class HouseAdFormat { Interstitial, Rewarded };

class HouseAdView;

class HouseAds : public AdService, public std::enable_shared_from_this<HouseAds> {
 public:
  // The overlay's scene file under the asset folder; it stands alone, outside the game's scenes.
  static constexpr const char* kViewScene = "scenes/house_ads.json";

  explicit HouseAds(HouseAdMode mode = HouseAdMode::House);
  ~HouseAds() override;

  HouseAdMode mode() const { return mode_; }
  // Unscaled seconds from a request to its outcome.
  void SetLatency(float seconds) { latency_ = seconds; }
  // How long the interstitial holds its close button back, and how long a rewarded ad runs.
  void SetDurations(float interstitialSeconds, float rewardedSeconds);
  float interstitialSeconds() const { return interstitialSeconds_; }
  float rewardedSeconds() const { return rewardedSeconds_; }
  // Ads take turns over the creatives; without any they show the texts alone.
  void SetCreatives(std::vector<HouseAdCreative> creatives);
  void SetTexts(HouseAdTexts texts) { texts_ = std::move(texts); }
  const HouseAdTexts& texts() const { return texts_; }

  void SetSdkKey(const std::string& key) override;
  void Initialize(std::function<void()> initialized) override;
  void CreateBanner(const std::string& unit, engine::Color background) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  bool IsBannerShown(const std::string& unit) const override;
  void LoadInterstitial(const std::string& unit) override;
  bool IsInterstitialReady(const std::string& unit) const override;
  void ShowInterstitial(const std::string& unit) override;
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) const override;
  void ShowRewardedAd(const std::string& unit) override;
  bool IsShowingFullScreenAd() const override;
  void BackKey() override;

  // The overlay of the current world, made on first use; nullptr when its scene file is missing.
  HouseAdView* View();

  // From the view: a full-screen ad closed; earned tells a rewarded ad ran to its end.
  void Closed(HouseAdFormat format, const std::string& unit, bool earned);
  // From the view: its objects are going away with their world.
  void ViewGone(const HouseAdView* view);

 private:
  void Load(HouseAdFormat format, const std::string& unit);
  void Show(HouseAdFormat format, const std::string& unit);
  const HouseAdCreative* NextCreative();
  FullScreenAdEvents& Events(HouseAdFormat format) {
    return format == HouseAdFormat::Rewarded ? rewardedEvents : interstitialEvents;
  }
  std::set<std::string>& Ready(HouseAdFormat format) {
    return format == HouseAdFormat::Rewarded ? rewardedReady_ : interstitialReady_;
  }

  HouseAdMode mode_;
  float latency_ = 0.5f;
  float interstitialSeconds_ = 5;
  float rewardedSeconds_ = 15;
  std::vector<HouseAdCreative> creatives_;
  size_t nextCreative_ = 0;
  HouseAdTexts texts_;
  std::string bannerUnit_;
  engine::Color bannerBackground_{0, 0, 0, 1};
  bool bannerShown_ = false;
  std::set<std::string> interstitialReady_;
  std::set<std::string> rewardedReady_;
  HouseAdView* view_ = nullptr;
};

}  // namespace services
