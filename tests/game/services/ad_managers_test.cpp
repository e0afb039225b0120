// Both ad managers over the desktop house ads, on the headless clock: pacing, rewards, nothing
// ready, the retry schedule and the banner during play.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/services/google_mobile_ads_mgr.h"
#include "game/services/max_ad_manager.h"
#include "services/house_ad_view.h"
#include "services/house_ads.h"
#include "tests/game/play/board_fixture.h"

namespace {

using services::HouseAdMode;
using services::HouseAds;

// The board's scene (with its MaxAdManager) over a house-ad service of the given mode.
class AdsTest : public boardtest::BoardTest {
 protected:
  explicit AdsTest(HouseAdMode mode = HouseAdMode::House) : house(std::make_shared<HouseAds>(mode)) {
    house->SetLatency(0.5f);
    services::SetAdService(house);
  }
  ~AdsTest() override { services::SetAdService(nullptr); }

  // Long stretches of game time in coarse steps.
  void Pass(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.25f) world.Step(0.25f);
  }
  void CloseAd() {
    ASSERT_TRUE(house->IsShowingFullScreenAd());
    Pass(house->interstitialSeconds() + 0.5f);
    house->View()->CloseButton();
    ASSERT_FALSE(house->IsShowingFullScreenAd());
  }

  std::shared_ptr<HouseAds> house;
};

// The manager under test, as the game holds it.
template <class Manager>
Manager* TheManager(AdsTest& test, engine::World& world);

template <>
MaxAdManager* TheManager<MaxAdManager>(AdsTest&, engine::World&) {
  return GameManager::Instance()->maxAd;
}

template <>
GoogleMobileAdsMgr* TheManager<GoogleMobileAdsMgr>(AdsTest&, engine::World& world) {
  if (GoogleMobileAdsMgr* existing = GoogleMobileAdsMgr::instance()) return existing;
  // Not in the scene: placed here, it starts itself. The scene's own manager is silenced so the
  // two never answer the same ad.
  world.FindRoot("Managers")->GetComponent<MaxAdManager>()->OnDestroy();
  return engine::GameObject::Create("GoogleAds")->AddComponent<GoogleMobileAdsMgr>();
}

template <class Manager>
class BothManagers : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    ads = TheManager<Manager>(*this, world);
    Pass(3);  // started, initialised, loaded
  }
  Manager* ads = nullptr;
};

using Managers = ::testing::Types<MaxAdManager, GoogleMobileAdsMgr>;
TYPED_TEST_SUITE(BothManagers, Managers);

TYPED_TEST(BothManagers, FirstInterstitialShowsAtOnceThenOneEveryFiveMinutes) {
  ASSERT_TRUE(this->ads->ShowDelayInterstitial());
  this->CloseAd();
  this->Pass(20);  // reloaded by now
  EXPECT_FALSE(this->ads->ShowDelayInterstitial());
  this->Pass(299 - 20 - (this->house->interstitialSeconds() + 0.5f) - 0.25f);
  EXPECT_FALSE(this->ads->ShowDelayInterstitial()) << "299 s after the last one";
  this->Pass(2);
  EXPECT_TRUE(this->ads->ShowDelayInterstitial()) << "301 s after the last one";
}

TYPED_TEST(BothManagers, RewardRunsOncePerShowingAndNeverAfterAnEarlyClose) {
  int granted = 0;
  ASSERT_TRUE(this->ads->ShowRewardedAd([&] { ++granted; }));
  EXPECT_TRUE(this->ads->IsShowingAd());
  this->Pass(this->house->rewardedSeconds() + 0.5f);
  EXPECT_EQ(granted, 1);
  // A repeated event from the service grants nothing more.
  this->house->onRewardReceived("again");
  this->Pass(1);
  EXPECT_EQ(granted, 1);

  this->Pass(20);
  ASSERT_TRUE(this->ads->ShowRewardedAd([&] { ++granted; }));
  this->Pass(3);
  this->house->View()->CloseButton();  // warned
  this->house->View()->CloseButton();  // closed anyway
  this->Pass(1);
  this->house->onRewardReceived("late");
  this->Pass(1);
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(this->ads->IsShowingAd());
}

TYPED_TEST(BothManagers, ResumingWithoutAnAdGrantsNothing) {
  int granted = 0;
  this->ads->onUserEarnedReward = [&] { ++granted; };
  this->world.NotifyApplicationPause(true);
  this->world.NotifyApplicationPause(false);
  this->Pass(2);
  EXPECT_EQ(granted, 0);
}

TEST_F(AdsTest, BannerComesWithTheBoardAndGoesWithIt) {
  Pass(2);
  EXPECT_FALSE(gm->maxAd->IsBannerShown());
  Open({"10000", "00000", "00000", "00000", "00000"});
  EXPECT_TRUE(gm->maxAd->IsBannerShown());
  Tap(0, 0);  // solved: the board fades out and takes the banner with it
  Wait(2);
  EXPECT_FALSE(gm->maxAd->IsBannerShown());
}

class NothingReady : public AdsTest {
 protected:
  NothingReady() : AdsTest(HouseAdMode::None) {}
};

TEST_F(NothingReady, NoAdShowsAndTheCallbackNeverRuns) {
  Pass(60);
  bool ran = false;
  EXPECT_FALSE(gm->maxAd->ShowRewardedAd([&] { ran = true; }));
  EXPECT_FALSE(gm->maxAd->ShowDelayInterstitial());
  Pass(60);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(house->IsShowingFullScreenAd());
  EXPECT_TRUE(gm->sPopType.empty());
}

class FailingLoads : public AdsTest {
 protected:
  // Each load fails a second after it was asked for.
  FailingLoads() : AdsTest(HouseAdMode::Failing) { house->SetLatency(1); }
};

TEST_F(FailingLoads, RetriesAfterTwoFourEightUpToSixtyFourSeconds) {
  std::vector<float> failures;
  MaxAdManager* ads = gm->maxAd;
  ASSERT_TRUE(house->interstitialEvents.onLoadFailed);
  auto retry = house->interstitialEvents.onLoadFailed;
  house->interstitialEvents.onLoadFailed = [&, retry](const std::string& unit, const std::string& error) {
    failures.push_back(engine::Time::unscaledTime());
    retry(unit, error);
  };
  Pass(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 12);
  ASSERT_GE(failures.size(), 8u);
  const float expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NEAR(failures[i + 1] - failures[i] - 1, expected[i], 0.3f) << "after failure " << i + 1;
  EXPECT_GE(ads->retryAttempt, 8);
}

}  // namespace
