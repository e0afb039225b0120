/*
 * Runs banner, interstitial and rewarded ads through the shared ad service, from a delayed start
 * to the return to the game. Awake reads the unit ids and schedules Start2, which hooks the
 * service's events and initializes it; OnInitComplete then requests the first ads and starts the
 * reload check. An opened interstitial or an earned reward leaves a flag, which ReturnFromAd
 * consumes. Both the hidden event and the app resuming call ReturnFromAd, so whichever comes first
 * does the work.
 */
#include "game/services/google_mobile_ads_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "game/shell/sound_mgr.h"
#include "services/ad_service.h"
#include "services/service_config.h"

ENGINE_REGISTER_COMPONENT(GoogleMobileAdsMgr);

namespace {
constexpr const char* kServiceConfig = "config/services.json";
}

void GoogleMobileAdsMgr::Awake() {
  // A second instance destroys its own object and stops here, so it never schedules Start2 or
  // takes over the service's callbacks.
  if (instance_ && instance_ != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  if (!gameObject()->parent()) engine::World::Current().DontDestroyOnLoad(gameObject());
  services::AdsConfig config = services::LoadServiceConfig(engine::AssetPath(kServiceConfig)).ads;
  unitId_reward = config.unitId_reward;
  unitId_banner = config.unitId_banner;
  unitId_intertial = config.unitId_intertial;
  testDeviceId_ = config.testDeviceId;
  Invoke("Start2", 0.8f, [this] { Start2(); });
}

void GoogleMobileAdsMgr::OnDestroy() {
  // A rejected duplicate leaves here, so its destruction does not unhook the live manager.
  if (instance_ != this) return;
  instance_ = nullptr;
  if (!service_) return;
  // The service is shared and may outlive this component, while its handlers capture this; they
  // must be emptied before the component goes.
  service_->interstitialEvents = {};
  service_->rewardedEvents = {};
  service_->onRewardReceived = nullptr;
}

void GoogleMobileAdsMgr::Start2() {
  service_ = services::ActiveAdService();
  engine::Log::Info(
      "ads: direct client: the app pauses while an ad is up (iOS), child-directed treatment unspecified, " +
      std::string("test devices: the simulator and ") +
      (testDeviceId_.empty() ? "none" : testDeviceId_.substr(0, 4) + "…"));
  // Starting from an empty set also drops load handlers left by an earlier user of the service,
  // which are not assigned below.
  service_->interstitialEvents = {};
  service_->interstitialEvents.onHidden = [this](const std::string&) {
    claim_.Gone();
    ReturnFromAd();
  };
  // A showing that fails takes the same path as one that closes, so the claim is released and the
  // flag consumed either way.
  service_->interstitialEvents.onDisplayFailed = service_->interstitialEvents.onHidden;
  service_->rewardedEvents = {};
  service_->rewardedEvents.onHidden = [this](const std::string&) {
    claim_.Gone();
    // From here on OnAdRewarded ignores events, so a reward reported after the close cannot be
    // credited to the next showing.
    rewardedShowing_ = false;
    // Left before the end: this showing's reward never comes.
    if (!bShowEndReward) onUserEarnedReward = nullptr;
    ReturnFromAd();
  };
  service_->rewardedEvents.onDisplayFailed = service_->rewardedEvents.onHidden;
  service_->onRewardReceived = [this](const std::string&) { OnAdRewarded(); };
  service_->Initialize([this] { OnInitComplete(); });
}

void GoogleMobileAdsMgr::OnInitComplete() {
  initialized_ = true;
  RequestBannerAd();
  RequestInterstitial();
  CreateAndLoadRewardedAd();
  InvokeRepeating("CheckLoadAd", 1, kCheckInterval, [this] { CheckLoadAd(); });
}

void GoogleMobileAdsMgr::RequestBannerAd() {
  service_->CreateBanner(unitId_banner, engine::Color{0, 0, 0, 1});
  // Hidden right after creation, so the banner stays out of sight until ShowBannerView(true).
  service_->HideBanner(unitId_banner);
}

void GoogleMobileAdsMgr::RequestInterstitial() { service_->LoadInterstitial(unitId_intertial); }

void GoogleMobileAdsMgr::CreateAndLoadRewardedAd() { service_->LoadRewardedAd(unitId_reward); }

void GoogleMobileAdsMgr::CheckLoadAd() {
  // Failed loads have no handler here, and closing an interstitial loads nothing, so this repeated
  // check is what asks for the next ad.
  if (!service_->IsInterstitialReady(unitId_intertial)) RequestInterstitial();
  if (!service_->IsRewardedAdReady(unitId_reward)) CreateAndLoadRewardedAd();
}

void GoogleMobileAdsMgr::ShowBannerView(bool show) {
  if (!initialized_) return;
  if (show)
    service_->ShowBanner(unitId_banner);
  else
    service_->HideBanner(unitId_banner);
}

bool GoogleMobileAdsMgr::IsBannerShown() const { return initialized_ && service_->IsBannerShown(unitId_banner); }

bool GoogleMobileAdsMgr::IsShowingAd() const { return service_ && service_->IsShowingFullScreenAd(); }

bool GoogleMobileAdsMgr::ShowDelayInterstitial() {
  if (!initialized_ || !service_->IsInterstitialReady(unitId_intertial)) return false;
  // With a delay of 300 s, a call 299 s after the last showing is refused and one at 300 s passes.
  if (!PacingAllows(simpleTimer, SHOW_INTERSTITIAL_DELAY_TIME)) return false;
  if (SoundMgr* sound = SoundMgr::Instance()) sound->StopBgmAd();
  // The flag and the claim are set before the service call, because a showing that fails at once
  // may run the hidden handler inside it; set afterwards, they would have no event left to clear
  // them.
  bShowEndIntertial = true;
  claim_.Shown();
  service_->ShowInterstitial(unitId_intertial);
  simpleTimer = SimpleTimer{};
  return true;
}

bool GoogleMobileAdsMgr::ShowRewardedAd(std::function<void()> callback) {
  if (!initialized_ || !service_->IsRewardedAdReady(unitId_reward)) {
    engine::Log::Info("ads: no rewarded ad ready");
    return false;
  }
  if (SoundMgr* sound = SoundMgr::Instance()) sound->StopBgmAd();
  onUserEarnedReward = std::move(callback);
  claim_.Shown();
  rewardedShowing_ = true;
  service_->ShowRewardedAd(unitId_reward);
  // False when an immediate failure has already dropped the callback; an empty callback gives
  // false as well.
  return static_cast<bool>(onUserEarnedReward);
}

void GoogleMobileAdsMgr::OnAdRewarded() {
  // Only the showing under way earns; a stray or repeated event is not saved for a later one.
  if (rewardedShowing_) bShowEndReward = true;
}

void GoogleMobileAdsMgr::OnApplicationPause(bool pause) {
  engine::Log::Info(std::string("OnApplicationPause pause = ") + (pause ? "True" : "False"));
  if (!pause) ReturnFromAd();
}

void GoogleMobileAdsMgr::ReturnFromAd() {
  if (bShowEndIntertial) {
    // Cleared first, so the second of the two return signals finds nothing to do and the music is
    // scheduled once.
    bShowEndIntertial = false;
    Invoke("PlayNextBgmShowAferAd", 1, [this] { PlayNextBgmShowAferAd(); });
  } else if (bShowEndReward) {
    bShowEndReward = false;
    // One-shot: the callback is dropped before it runs.
    auto reward = std::move(onUserEarnedReward);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly to make
    // later tests of it reliable.
    onUserEarnedReward = nullptr;
    if (reward) reward();
    CreateAndLoadRewardedAd();
    Invoke("PlayNextBgmShowAferAd", 1, [this] { PlayNextBgmShowAferAd(); });
  }
}

void GoogleMobileAdsMgr::PlayNextBgmShowAferAd() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayNextBgm();
}
