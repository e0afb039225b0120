#pragma once
// The ad service the ad managers drive: one banner, interstitials and rewarded ads by unit id.
// Requests return at once; what happened arrives later on the main loop through the callbacks
// (or never, as with a network that has nothing to offer).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace services {

// The events of one full-screen format. Unset callbacks are skipped.
struct FullScreenAdEvents {
  std::function<void(const std::string& unit)> onLoaded;
  std::function<void(const std::string& unit, const std::string& error)> onLoadFailed;
  std::function<void(const std::string& unit)> onHidden;
  std::function<void(const std::string& unit)> onDisplayFailed;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // initialized runs once the service is ready for requests.
  virtual void Initialize(std::function<void()> initialized) = 0;

  // A banner for unit at the bottom centre, hidden until ShowBanner.
  virtual void CreateBanner(const std::string& unit, engine::Color background) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual bool IsBannerShown(const std::string& unit) const = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitial(const std::string& unit) = 0;

  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  virtual void ShowRewardedAd(const std::string& unit) = 0;

  // A full-screen ad is up (it takes every touch and the back key).
  virtual bool IsShowingFullScreenAd() const = 0;
  // The back key while a full-screen ad is up. A phone's ad takes it on its own; the desktop's
  // house ad is the only way it reaches one.
  virtual void BackKey() {}

  FullScreenAdEvents interstitialEvents;
  FullScreenAdEvents rewardedEvents;
  // The rewarded ad ran to its end; comes before that ad's onHidden.
  std::function<void(const std::string& unit)> onRewardReceived;
};

// The service in use; when none is installed, the first use makes the desktop house-ad service.
void SetAdService(std::shared_ptr<AdService> service);
std::shared_ptr<AdService> ActiveAdService();

}  // namespace services
