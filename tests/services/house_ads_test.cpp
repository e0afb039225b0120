/*
 * Drives the house ad service in a world without a window: time passes only through world.Step,
 * and touches are fed to the pointer input. A test picks a mode with Use, requests ads, lets
 * frames pass for the answers, then shows an ad and watches both the objects under HouseAds and
 * the events collected in seen. Because events are kept in order, the tests can check that a
 * reward comes before the hidden event. Countdown checks stop a little before and a little after
 * the limit rather than exactly on it.
 */
#include "services/house_ads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "services/house_ad_view.h"

namespace {

using services::HouseAdMode;
using services::HouseAds;

constexpr float kFrame = 1.0f / 30;
const std::string kUnit = "0123456789abcdef";

// The service in a headless world, with every event it reports written down in order.
class HouseAdsTest : public ::testing::Test {
 protected:
  // Builds a service for the mode and connects its events to seen. It can be called again within
  // one test, but seen keeps its old entries unless the test clears it.
  void Use(HouseAdMode mode) {
    engine::SetAssetRoot(RAVELUNE_SOURCE_DIR "/assets");
    ads = std::make_shared<HouseAds>(mode);
    // The tests' waits are worked out from these lengths: 5 seconds for an interstitial and 15 for
    // a rewarded ad.
    ads->SetDurations(5, 15);
    for (auto [events, name] :
         {std::pair{&ads->interstitialEvents, "interstitial"}, std::pair{&ads->rewardedEvents, "rewarded"}}) {
      // The callbacks outlive this loop, so each one captures its own copy of the name.
      std::string kind = name;
      events->onLoaded = [this, kind](const std::string&) { seen.push_back(kind + " loaded"); };
      events->onLoadFailed = [this, kind](const std::string&, const std::string&) { seen.push_back(kind + " failed"); };
      events->onHidden = [this, kind](const std::string&) { seen.push_back(kind + " hidden"); };
      events->onDisplayFailed = [this, kind](const std::string&) { seen.push_back(kind + " display failed"); };
    }
    ads->onRewardReceived = [this](const std::string&) { seen.push_back("reward"); };
  }
  // Steps whole frames, rounded to the nearest count: 4.5 seconds are 135 frames. Without the
  // added half, a quotient just under a whole number would lose a frame.
  void Wait(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Step(kFrame);
  }
  // The interstitial is requested first, which is the order the expected event lists rely on.
  void LoadBoth() {
    ads->LoadInterstitial(kUnit);
    ads->LoadRewardedAd(kUnit);
    Wait(1);
  }
  engine::GameObject* Find(const std::string& path) const { return world.FindByPath("HouseAds/" + path); }
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the rectangle.
  engine::Vec2 Centre(const std::string& path) const {
    engine::Vec2 corners[4];
    Find(path)->rectTransform().GetCanvasCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // Press and release fall in separate frames, and the second step lets the release take effect. A
  // tap therefore moves the countdowns on by two frames.
  void Tap(engine::Vec2 point) {
    auto& input = world.Get<engine::PointerInput>();
    input.PointerDown(point);
    world.Step(kFrame);
    input.PointerUp(point);
    world.Step(kFrame);
  }
  bool CloseShown() const { return Find("FullScreen/BtnClose")->activeInHierarchy(); }

  engine::LogCapture log;
  engine::World world;
  std::shared_ptr<HouseAds> ads;
  std::vector<std::string> seen;
};

TEST_F(HouseAdsTest, EachModeLoadsAsItSays) {
  struct Case {
    HouseAdMode mode;
    bool interstitialReady, rewardedReady;
    std::vector<std::string> events;
    std::string logLine;
  };
  const Case cases[] = {
      {HouseAdMode::Rewarded, false, true, {"interstitial failed", "rewarded loaded"}, "only rewarded ads fill"},
      {HouseAdMode::House, true, true, {"interstitial loaded", "rewarded loaded"}, "mode house"},
      {HouseAdMode::None, false, false, {}, "no ad will ever be ready"},
      {HouseAdMode::Failing, false, false, {"interstitial failed", "rewarded failed"}, "every load fails"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(services::HouseAdModeName(c.mode));
    seen.clear();
    Use(c.mode);
    ads->Initialize(nullptr);
    LoadBoth();
    // A minute more than the loads need: the lists are compared exactly, so a late or repeated
    // event would show up here.
    Wait(60);
    EXPECT_EQ(seen, c.events);
    EXPECT_EQ(ads->IsInterstitialReady(kUnit), c.interstitialReady);
    EXPECT_EQ(ads->IsRewardedAdReady(kUnit), c.rewardedReady);
    ads->CreateBanner(kUnit, {});
    ads->ShowBanner(kUnit);
    EXPECT_EQ(ads->IsBannerShown(kUnit), c.mode == HouseAdMode::House) << "only house mode fills the banner";
    EXPECT_TRUE(log.Contains(c.logLine));
  }
}

TEST_F(HouseAdsTest, InterstitialBlocksTheGameAndClosesOnlyAfterItsCountdown) {
  Use(HouseAdMode::House);
  LoadBoth();
  ads->ShowInterstitial(kUnit);
  world.Step(kFrame);
  ASSERT_TRUE(ads->IsShowingFullScreenAd());
  // Showing uses up the loaded ad, so another needs a new load.
  EXPECT_FALSE(ads->IsInterstitialReady(kUnit));
  // Every touch lands on the ad, wherever it is.
  for (engine::Vec2 p : {engine::Vec2{20, 20}, engine::Canvas::DesignArea().center()}) {
    engine::GameObject* hit = world.Get<engine::PointerInput>().Raycast(p);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Path().rfind("HouseAds/FullScreen", 0), 0u) << hit->Path();
  }
  EXPECT_FALSE(CloseShown());
  Wait(4.5f);
  EXPECT_FALSE(CloseShown());
  // One frame and 4.5 seconds have passed, about 4.53; this brings it to about 5.13, just beyond
  // the 5 second countdown.
  Wait(0.6f);
  ASSERT_TRUE(CloseShown());
  auto box = [&](const char* path) {
    engine::Vec2 c[4];
    Find(path)->rectTransform().GetCanvasCorners(c);
    return std::pair{c[0], c[2]};
  };
  EXPECT_EQ(box("FullScreen/BtnClose"), box("FullScreen/Countdown")) << "CLOSE takes the countdown's place and size";
  EXPECT_TRUE(ads->IsShowingFullScreenAd()) << "an interstitial waits for its close button";
  Tap(Centre("FullScreen/BtnClose"));
  EXPECT_FALSE(ads->IsShowingFullScreenAd());
  EXPECT_EQ(seen.back(), "interstitial hidden");
}

// Three showings in a row: one left early by pressing close twice, one watched to the end after a
// single press, and one that only checks that the warning starts hidden again.
TEST_F(HouseAdsTest, RewardedAdGrantsOnlyWhenItRunsToItsEnd) {
  Use(HouseAdMode::House);
  LoadBoth();

  ads->SetTexts({.closeWarning = "You lose the reward"});
  auto warning = [&] { return Find("FullScreen/Warning")->activeInHierarchy(); };

  ads->ShowRewardedAd(kUnit);
  Wait(3);
  ASSERT_TRUE(CloseShown()) << "a rewarded ad can be left at any time";
  EXPECT_FALSE(warning());
  // The first press only warns; the second one closes, with nothing granted.
  Tap(Centre("FullScreen/BtnClose"));
  EXPECT_TRUE(ads->IsShowingFullScreenAd());
  ASSERT_TRUE(warning());
  EXPECT_EQ(Find("FullScreen/Warning/Text")->GetComponent<engine::Text>()->text, "You lose the reward");
  Tap(Centre("FullScreen/BtnClose"));
  EXPECT_FALSE(ads->IsShowingFullScreenAd());
  EXPECT_EQ(seen.back(), "rewarded hidden");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "reward"), 0);

  // Warned, the player watches on: the reward still comes at the end, and the next showing
  // starts without the warning.
  ads->LoadRewardedAd(kUnit);
  Wait(1);
  ads->ShowRewardedAd(kUnit);
  EXPECT_FALSE(warning()) << "the warning of the last showing is gone";
  Wait(2);
  Tap(Centre("FullScreen/BtnClose"));
  // With the 2 seconds before and the two frames of the tap, about 14.07 of 15 seconds have run.
  // The next wait of 1.1 passes the end, which also shows that the warning does not stop the
  // countdown.
  Wait(12);
  EXPECT_TRUE(ads->IsShowingFullScreenAd());
  Wait(1.1f);
  EXPECT_FALSE(ads->IsShowingFullScreenAd()) << "it closes by itself";
  // Guards the index below, which would wrap around if fewer than two events had been seen.
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[seen.size() - 2], "reward");
  EXPECT_EQ(seen.back(), "rewarded hidden");
  // The count covers the abandoned showing as well, so exactly one reward means that one granted
  // nothing.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "reward"), 1);

  ads->LoadRewardedAd(kUnit);
  Wait(1);
  ads->ShowRewardedAd(kUnit);
  EXPECT_FALSE(warning());
}

TEST_F(HouseAdsTest, TheBackKeyClosesOnlyAnInterstitialThatCanBeClosed) {
  Use(HouseAdMode::House);
  LoadBoth();
  ads->ShowInterstitial(kUnit);
  Wait(1);
  ads->BackKey();
  EXPECT_TRUE(ads->IsShowingFullScreenAd()) << "not during the countdown";
  // Now 5.5 seconds in, past the countdown, so the same key is accepted.
  Wait(4.5f);
  ads->BackKey();
  EXPECT_FALSE(ads->IsShowingFullScreenAd());
  EXPECT_EQ(seen.back(), "interstitial hidden");

  // Uses the rewarded ad that LoadBoth fetched at the start; showing the interstitial has not
  // spent it.
  ads->ShowRewardedAd(kUnit);
  Wait(1);
  ads->BackKey();
  EXPECT_TRUE(ads->IsShowingFullScreenAd()) << "a rewarded ad is never cut short by the back key";
  Wait(14.5f);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "reward"), 1);
}

// In this mode loading reports nothing at all, so the display failure must be the only event.
TEST_F(HouseAdsTest, ShowingWhatIsNotLoadedFailsToDisplay) {
  Use(HouseAdMode::None);
  LoadBoth();
  ads->ShowRewardedAd(kUnit);
  EXPECT_FALSE(ads->IsShowingFullScreenAd());
  EXPECT_EQ(seen, std::vector<std::string>{"rewarded display failed"});
}

TEST_F(HouseAdsTest, RewardedCountdownIsCappedAtThirtySeconds) {
  Use(HouseAdMode::House);
  ads->SetDurations(5, 90);
  EXPECT_EQ(ads->rewardedSeconds(), 30);
}

// The strip lies below the design area when the window is taller than the design, and along the
// bottom edge otherwise; either way it stays below the board's controls (design y > 1128 from
// the top, where the keypad ends).
TEST_F(HouseAdsTest, BannerStaysBelowTheBoardsControls) {
  for (engine::Vec2 canvas : {engine::Vec2{768, 1248}, engine::Vec2{768, 1500}, engine::Vec2{1000, 1248}}) {
    SCOPED_TRACE(std::to_string(canvas.x) + " x " + std::to_string(canvas.y));
    // Set before the service is made, so the banner is laid out for this canvas.
    engine::Canvas::SetSize(canvas);
    Use(HouseAdMode::House);
    ads->CreateBanner(kUnit, {0, 0, 0, 1});
    ads->ShowBanner(kUnit);
    world.Step(kFrame);
    ASSERT_TRUE(ads->IsBannerShown(kUnit));
    engine::Vec2 corners[4];
    Find("Banner")->rectTransform().GetCanvasCorners(corners);
    engine::Rect design = engine::Canvas::DesignArea();
    // Canvas y grows upwards while 1128 is measured down from the top of the design, hence the
    // subtraction from yMax.
    float controlsBottom = design.yMax() - 1128;
    EXPECT_LE(corners[1].y, controlsBottom);
    EXPECT_NEAR(corners[0].y, 0, 0.01);
    // The strip can lie wholly below the design only if there is room: 192 units of spare height,
    // shared equally above and below, leave 96 underneath.
    if (canvas.y - design.height >= 2 * 96) {
      EXPECT_LE(corners[1].y, design.y + 0.01f);
    }
    ads->HideBanner(kUnit);
    world.Step(kFrame);
    EXPECT_FALSE(Find("Banner")->activeSelf());
    // Clears the world before the next size, so that Find cannot return the banner of the previous
    // round.
    for (engine::GameObject* root : world.roots()) engine::GameObject::Destroy(root);
    world.Step(kFrame);
  }
  // The canvas size is shared static state, so it is put back for the tests that follow.
  engine::Canvas::SetSize(engine::kCanvasSize);
}

}  // namespace
