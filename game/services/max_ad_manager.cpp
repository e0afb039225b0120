/*
 * Keeps an interstitial and a rewarded ad loading and shows them, or the banner, on request. Start
 * reads the configuration, wires the service's events and initializes it; OnInitialized then
 * creates the banner and asks for the first loads. After that the events drive the cycle: a failed
 * load schedules a retry, and the end of a showing releases the back-key claim and loads the next
 * ad. Each full-screen format has its own failure count, but both share one claim.
 */
#include "game/services/max_ad_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "game/services/full_screen_ad_claim.h"
#include "game/services/house_ad_creatives.h"
#include "game/shell/sound_mgr.h"
#include "services/ad_service.h"
#include "services/house_ads.h"
#include "services/service_config.h"

ENGINE_REGISTER_COMPONENT(MaxAdManager);

namespace {
constexpr const char* kServiceConfig = "config/services.json";
}

// The exponent is capped, not the result: attempt 3 gives 2^3 = 8 s, while attempt 9 counts as 6
// and gives 64 s.
float MaxAdManager::RetryDelay(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(6, attempt))); }

void MaxAdManager::Start() {
  services::AdsConfig config = services::LoadServiceConfig(engine::AssetPath(kServiceConfig)).ads;
  bannerAdUnitId = config.bannerAdUnitId;
  InterstiAdUnitId = config.InterstiAdUnitId;
  rewardAdUnitId = config.rewardAdUnitId;
  service_ = services::ActiveAdService();

  // The handlers are in place before Initialize, because OnInitialized starts loads whose results
  // they must receive.
  WireFormat(service_->interstitialEvents, retryAttempt, "LoadInterstitial", [this] { LoadInterstitial(); });
  WireFormat(service_->rewardedEvents, retryAttemptReward, "LoadRewardedAd", [this] { LoadRewardedAd(); });
  // The handler from WireFormat is kept and run from the new one; without it the claim would stay
  // held and no further rewarded ad would be loaded.
  auto hidden = service_->rewardedEvents.onHidden;
  service_->rewardedEvents.onHidden = [this, hidden](const std::string& unit) {
    // A reward that did not come with this showing never comes later.
    onUserEarnedReward = nullptr;
    hidden(unit);
  };
  // WireFormat stored a copy of the earlier handler here, so it has to be assigned again;
  // otherwise a failed showing would leave the reward callback in place.
  service_->rewardedEvents.onDisplayFailed = service_->rewardedEvents.onHidden;
  service_->onRewardReceived = [this](const std::string&) {
    // One-shot: a repeated event grants nothing more.
    auto reward = std::move(onUserEarnedReward);
    onUserEarnedReward = nullptr;
    if (reward) reward();
  };

  service_->SetSdkKey(config.sdkKey);
  service_->Initialize([this] { OnInitialized(); });
}

// The handlers hold retries by reference, so it must live as long as they do; the callers pass
// members of this manager, and OnDestroy removes the handlers.
void MaxAdManager::WireFormat(services::FullScreenAdEvents& events, int& retries, const char* loadName,
                              std::function<void()> load) {
  events.onLoaded = [&retries](const std::string&) { retries = 0; };
  events.onLoadFailed = [this, &retries, loadName, load](const std::string& unit, const std::string& error) {
    ++retries;
    float delay = RetryDelay(retries);
    engine::Log::Info("ads: " + unit + " failed to load (" + error + "); next try in " +
                      std::to_string(static_cast<int>(delay)) + " s");
    Invoke(loadName, delay, load);
  };
  events.onHidden = [this, load](const std::string&) {
    claim_.Gone();
    load();
  };
  events.onDisplayFailed = events.onHidden;
}

void MaxAdManager::OnDestroy() {
  // If the component is destroyed before Start has run, there is no service to unhook.
  if (!service_) return;
  service_->interstitialEvents = {};
  service_->rewardedEvents = {};
  service_->onRewardReceived = nullptr;
}

void MaxAdManager::OnInitialized() {
  initialized_ = true;
  RefreshHouseAds();
  service_->CreateBanner(bannerAdUnitId, engine::Color{0, 0, 0, 1});
  // Carries out a ShowBannerView(true) that came before initialization and could only be
  // remembered.
  if (bannerWanted_) service_->ShowBanner(bannerAdUnitId);
  LoadInterstitial();
  LoadRewardedAd();
}

// Does nothing when the active service is not a HouseAds, since the cast then gives null.
void MaxAdManager::RefreshHouseAds() const {
  // The desktop ads show the player's own progress, so they are refreshed before each showing.
  if (auto* house = dynamic_cast<services::HouseAds*>(service_.get())) {
    house->SetTexts(HouseAdTextsInLanguage());
    house->SetCreatives(HouseAdCreatives());
  }
}

void MaxAdManager::LoadInterstitial() {
  // Loading is public and may be asked for before Start has set the service.
  if (service_) service_->LoadInterstitial(InterstiAdUnitId);
}

void MaxAdManager::LoadRewardedAd() {
  if (service_) service_->LoadRewardedAd(rewardAdUnitId);
}

void MaxAdManager::ShowBannerView(bool show) {
  bannerWanted_ = show;
  if (!initialized_) return;
  if (show) {
    RefreshHouseAds();
    service_->ShowBanner(bannerAdUnitId);
  } else {
    service_->HideBanner(bannerAdUnitId);
  }
}

bool MaxAdManager::IsBannerShown() const { return initialized_ && service_->IsBannerShown(bannerAdUnitId); }

bool MaxAdManager::IsShowingAd() const { return service_ && service_->IsShowingFullScreenAd(); }

bool MaxAdManager::ShowDelayInterstitial() {
  if (!initialized_ || !service_->IsInterstitialReady(InterstiAdUnitId)) return false;
  if (!PacingAllows(simpleTimer, SHOW_INTERSTITIAL_DELAY_TIME)) return false;
  RefreshHouseAds();
  claim_.Shown();
  service_->ShowInterstitial(InterstiAdUnitId);
  // Only an actual request to show restarts the delay, so refused calls do not push the next
  // interstitial back.
  simpleTimer = SimpleTimer{};
  return true;
}

bool MaxAdManager::ShowRewardedAd(std::function<void()> callback) {
  if (!initialized_ || !service_->IsRewardedAdReady(rewardAdUnitId)) {
    engine::Log::Info("ads: no rewarded ad ready");
    return false;
  }
  RefreshHouseAds();
  // Stored before the service call, since reward or failure events may arrive before that call
  // returns.
  onUserEarnedReward = std::move(callback);
  claim_.Shown();
  service_->ShowRewardedAd(rewardAdUnitId);
  // A showing that failed at once has already dropped the callback.
  return static_cast<bool>(onUserEarnedReward);
}

void MaxAdManager::PlayNextBgmShowAferAd() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayNextBgm();
}
