/*
 * Runs the life cycle of the house ads. A load posts a delayed completion that marks its unit
 * ready or reports no fill; a show uses up that mark and opens the overlay, which reports back
 * through Closed to fire the reward and hidden events. The overlay is built on first use and held
 * as a raw pointer, so the view has to call ViewGone before it goes away. Delayed callbacks hold
 * the service weakly, so it must be owned by a shared_ptr, and a completion that arrives after its
 * end does nothing.
 */
#include "services/house_ads.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "services/completion_queue.h"
#include "services/house_ad_view.h"

namespace services {

namespace {

// Seconds; SetDurations cuts a longer rewarded ad to this, so 45 becomes 30. Interstitials have no
// upper limit.
constexpr float kLongestRewarded = 30;

const char* FormatName(HouseAdFormat format) {
  return format == HouseAdFormat::Rewarded ? "rewarded ad" : "interstitial";
}

}  // namespace

const char* HouseAdModeName(HouseAdMode mode) {
  switch (mode) {
    case HouseAdMode::Rewarded:
      return "rewarded";
    case HouseAdMode::House:
      return "house";
    case HouseAdMode::None:
      return "none";
    case HouseAdMode::Failing:
      return "failing";
  }
  // Reached only by a value outside the enumerators, each of which returns above.
  return "house";
}

HouseAds::HouseAds(HouseAdMode mode) : mode_(mode) {}

HouseAds::~HouseAds() {
  // The view belongs to the world and can outlive the service, so it is unbound here, not
  // destroyed.
  if (view_) view_->Bind({});
}

void HouseAds::SetDurations(float interstitialSeconds, float rewardedSeconds) {
  // Negative seconds become 0. Show reads both durations at the moment an ad opens.
  interstitialSeconds_ = std::max(interstitialSeconds, 0.0f);
  rewardedSeconds_ = std::clamp(rewardedSeconds, 0.0f, kLongestRewarded);
}

void HouseAds::SetCreatives(std::vector<HouseAdCreative> creatives) {
  // Pointers that NextCreative gave out earlier point into the old vector and must not be used
  // after this.
  creatives_ = std::move(creatives);
  nextCreative_ = 0;
}

const HouseAdCreative* HouseAds::NextCreative() {
  if (creatives_.empty()) return nullptr;
  // The counter keeps growing and the remainder picks the entry: with 3 creatives, calls give 0,
  // 1, 2, 0, 1. Banners and full-screen ads share the one rotation.
  const HouseAdCreative* creative = &creatives_[nextCreative_ % creatives_.size()];
  ++nextCreative_;
  return creative;
}

void HouseAds::SetSdkKey(const std::string& key) {
  // House ads need no key; the length is logged so a missing key shows up in the log.
  engine::Log::Info("ads: sdk key of " + std::to_string(key.size()) + " characters set");
}

void HouseAds::Initialize(std::function<void()> initialized) {
  engine::Log::Info(std::string("ads: house ads, mode ") + HouseAdModeName(mode_) +
                    (mode_ == HouseAdMode::None       ? " (no ad will ever be ready)"
                     : mode_ == HouseAdMode::Failing  ? " (every load fails)"
                     : mode_ == HouseAdMode::Rewarded ? " (only rewarded ads fill)"
                                                      : ""));
  std::weak_ptr<HouseAds> self = weak_from_this();
  // Initialisation completes in every mode, even those in which no ad can load.
  PostCompletion(latency_, [self, initialized = std::move(initialized)] {
    if (self.lock() && initialized) initialized();
  });
}

HouseAdView* HouseAds::View() {
  // Without a current world this returns null. A failure is not remembered, so the next call tries
  // the scene file again.
  if (view_ || !engine::World::HasCurrent()) return view_;
  engine::World& world = engine::World::Current();
  auto roots = world.scenes().Instantiate(engine::AssetPath(kViewScene).string());
  // Only the first root is asked for the component, so the scene file must have its view there.
  HouseAdView* view = roots.empty() ? nullptr : roots.front()->GetComponent<HouseAdView>();
  if (!view) {
    engine::Log::Warning(std::string("ads: ") + engine::AssetPath(kViewScene).string() +
                         " gives no HouseAdView; ads cannot be shown");
    // Removes what was instantiated, so that repeated attempts do not pile up objects in the
    // world.
    for (engine::GameObject* root : roots) engine::GameObject::Destroy(root);
    return nullptr;
  }
  // Keeps the overlay through scene changes, on which the stored view_ pointer relies.
  world.DontDestroyOnLoad(view->gameObject());
  view->Bind(weak_from_this());
  view_ = view;
  return view_;
}

void HouseAds::ViewGone(const HouseAdView* view) {
  // The comparison keeps a notice from an earlier view from clearing the pointer to a newer one.
  if (view == view_) view_ = nullptr;
}

void HouseAds::CreateBanner(const std::string& unit, engine::Color background) {
  // One banner unit is held at a time: after a second call, showing or hiding the earlier unit is
  // ignored.
  bannerUnit_ = unit;
  bannerBackground_ = background;
  bannerShown_ = false;
  engine::Log::Info("ads: banner " + unit + " created at the bottom centre, hidden");
}

void HouseAds::ShowBanner(const std::string& unit) {
  // A repeated show stops here, so it does not move the creative rotation on.
  if (unit != bannerUnit_ || bannerShown_) return;
  if (mode_ != HouseAdMode::House) {
    // Nothing to fill the strip with: it stays out of the way.
    engine::Log::Info(std::string("ads: banner ") + unit + " has no ad to show (mode " + HouseAdModeName(mode_) + ")");
    return;
  }
  HouseAdView* view = View();
  if (!view) return;
  // Set only once there is a view, so a failed attempt leaves the banner hidden and a later call
  // can try again.
  bannerShown_ = true;
  view->ShowBanner(true, bannerBackground_, NextCreative());
  engine::Log::Info("ads: banner shown");
}

void HouseAds::HideBanner(const std::string& unit) {
  if (unit != bannerUnit_ || !bannerShown_) return;
  bannerShown_ = false;
  // Uses view_ and not View(), since hiding should not build an overlay.
  if (view_) view_->ShowBanner(false, bannerBackground_, nullptr);
  engine::Log::Info("ads: banner hidden");
}

bool HouseAds::IsBannerShown(const std::string& unit) const { return bannerShown_ && unit == bannerUnit_; }

void HouseAds::Load(HouseAdFormat format, const std::string& unit) {
  if (mode_ == HouseAdMode::None) {
    engine::Log::Info(std::string("ads: ") + FormatName(format) + " " + unit + " requested; none available");
    return;
  }
  std::weak_ptr<HouseAds> self = weak_from_this();
  PostCompletion(latency_, [self, format, unit] {
    auto service = self.lock();
    if (!service) return;
    // The events are looked up on completion, so handlers set after the request still run.
    FullScreenAdEvents& events = service->Events(format);
    // In Rewarded mode, for example, an interstitial fails here while a rewarded ad goes on to
    // load.
    const bool noFill = service->mode_ == HouseAdMode::Failing ||
                        (service->mode_ == HouseAdMode::Rewarded && format != HouseAdFormat::Rewarded);
    if (noFill) {
      engine::Log::Info(std::string("ads: ") + FormatName(format) + " " + unit + " failed to load (mode " +
                        HouseAdModeName(service->mode_) + ")");
      if (events.onLoadFailed) events.onLoadFailed(unit, "no fill");
      return;
    }
    // Marked before onLoaded runs, so a handler can show the ad at once. Loading a unit twice
    // still leaves one entry, good for one show.
    service->Ready(format).insert(unit);
    engine::Log::Info(std::string("ads: ") + FormatName(format) + " " + unit + " loaded");
    if (events.onLoaded) events.onLoaded(unit);
  });
}

void HouseAds::Show(HouseAdFormat format, const std::string& unit) {
  FullScreenAdEvents& events = Events(format);
  HouseAdView* view = View();
  // One full-screen ad is up at a time. A refusal leaves the ready mark in place, so a loaded unit
  // can be shown later.
  if (!Ready(format).contains(unit) || !view || view->IsOpen()) {
    engine::Log::Info(std::string("ads: ") + FormatName(format) + " " + unit + " could not be shown");
    if (events.onDisplayFailed) events.onDisplayFailed(unit);
    return;
  }
  // Each load pays for one show; the unit must be loaded again before the next.
  Ready(format).erase(unit);
  float seconds = format == HouseAdFormat::Rewarded ? rewardedSeconds_ : interstitialSeconds_;
  view->Open(format, unit, NextCreative(), seconds);
  engine::Log::Info(std::string("ads: ") + FormatName(format) + " " + unit + " shown for " +
                    std::to_string(static_cast<int>(seconds)) + " s");
}

void HouseAds::Closed(HouseAdFormat format, const std::string& unit, bool earned) {
  if (format == HouseAdFormat::Rewarded) {
    engine::Log::Info(std::string("ads: rewarded ad ") + unit +
                      (earned ? " ran to its end; reward granted" : " closed early; no reward"));
    // The reward goes out before onHidden, so a game that resumes on onHidden has already received
    // it.
    if (earned && onRewardReceived) onRewardReceived(unit);
  } else {
    engine::Log::Info("ads: interstitial " + unit + " closed");
  }
  FullScreenAdEvents& events = Events(format);
  if (events.onHidden) events.onHidden(unit);
}

void HouseAds::LoadInterstitial(const std::string& unit) { Load(HouseAdFormat::Interstitial, unit); }
bool HouseAds::IsInterstitialReady(const std::string& unit) const { return interstitialReady_.contains(unit); }
void HouseAds::ShowInterstitial(const std::string& unit) { Show(HouseAdFormat::Interstitial, unit); }
void HouseAds::LoadRewardedAd(const std::string& unit) { Load(HouseAdFormat::Rewarded, unit); }
bool HouseAds::IsRewardedAdReady(const std::string& unit) const { return rewardedReady_.contains(unit); }
void HouseAds::ShowRewardedAd(const std::string& unit) { Show(HouseAdFormat::Rewarded, unit); }
bool HouseAds::IsShowingFullScreenAd() const { return view_ && view_->IsOpen(); }
void HouseAds::BackKey() {
  if (view_) view_->BackKey();
}

}  // namespace services
