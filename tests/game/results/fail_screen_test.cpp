// The fail screen after the last life: its entrance lock, the three ways on, and the rewarded
// continue, which holds every button until the ad is over and grants only while the screen is up.
#include "game/results/fail_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "services/house_ad_view.h"
#include "services/house_ads.h"
#include "tests/game/play/board_fixture.h"

namespace {

using boardtest::PuzzleOptions;
using services::HouseAdMode;

// Every line has a clue, so no line starts crossed out.
const std::vector<std::string> kChecker = {"10101", "01010", "10101", "01010", "10101"};

class FailScreenTest : public boardtest::BoardTest {
 protected:
  explicit FailScreenTest(HouseAdMode mode = HouseAdMode::House) : house(std::make_shared<services::HouseAds>(mode)) {
    services::SetAdService(house);
  }
  ~FailScreenTest() override { services::SetAdService(nullptr); }

  void SetUp() override {
    BoardTest::SetUp();
    fail = world.FindByPath("Screen/UIResolution/FailScreen")->GetComponent<FailScreen>();
    Wait(1);  // ads loaded
  }

  // Three wrong fills on a 5 x 5 life-mode board: the last life goes and the fail screen opens.
  void Lose() {
    Open(kChecker, PuzzleOptions{.lifeMode = 1, .autoX = 0});
    for (int row = 0; row < 3; ++row) Tap(row, 1 - row % 2);
    ASSERT_EQ(screens->ActiveScreen->id, ScreenMgr::ScreenId::Fail);
  }
  void Press(const char* button) { TapAt(std::string("/Screen/UIResolution/FailScreen/Content/") + button); }
  ScreenMgr::ScreenId Active() const { return screens->ActiveScreen->id; }

  std::shared_ptr<services::HouseAds> house;
  FailScreen* fail = nullptr;
};

TEST_F(FailScreenTest, BackKeyWaitsForTheEntranceActsAsExitAndIsIgnoredWhileLeaving) {
  Lose();
  Wait(1.0f);
  PressBack();
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Fail) << "still entering";
  Wait(0.9f);
  PressBack();
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Main);
  // Leaving: neither the key nor a second button does anything.
  fail->RestartButton();
  PressBack();
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Main);
  Wait(0.5f);
  EXPECT_FALSE(fail->gameObject()->activeSelf());
}

TEST_F(FailScreenTest, TryAgainStartsFromAnEmptyBoard) {
  Lose();
  Wait(2);
  Press("BtnReset");
  Wait(1.2f);
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Play);
  for (const std::string& row : Marks()) EXPECT_EQ(row, ".....");
  EXPECT_EQ(board->iRemainLife, 3);
  EXPECT_FALSE(board->bEnd);
}

TEST_F(FailScreenTest, TheAdHoldsEveryButtonAndAnEarlyCloseGivesTheScreenBack) {
  Lose();
  Wait(2);
  Press("BtnAd");
  ASSERT_TRUE(house->IsShowingFullScreenAd());
  EXPECT_TRUE(fail->adRunning());
  PressBack();
  fail->ListButton();
  fail->RestartButton();
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Fail);

  Wait(3);
  house->View()->CloseButton();  // before the end: a warning first,
  house->View()->CloseButton();  // then closed with no reward
  Wait(0.1f);
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Fail);
  EXPECT_FALSE(fail->adRunning());

  Wait(1);  // the next ad has loaded
  Press("BtnAd");
  Wait(house->rewardedSeconds() + 0.2f);
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Play);
  EXPECT_EQ(fail->sType, "Reward");
  Wait(1.2f);
  EXPECT_EQ(board->iRemainLife, 3);
  EXPECT_EQ(Marks()[1][0], '!') << "the board is kept, error marks and all";
  EXPECT_FALSE(board->bEnd);
}

TEST_F(FailScreenTest, ARewardArrivingAfterTheScreenIsGoneDoesNothing) {
  Lose();
  Wait(2);
  Press("BtnAd");
  ASSERT_TRUE(fail->adRunning());
  // The player is taken elsewhere while the ad runs (the app sent to the map, say).
  fail->gameObject()->SetActive(false);
  screens->ShowScreenById(ScreenMgr::ScreenId::Main, false, 0.5f);
  Wait(house->rewardedSeconds() + 0.5f);
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Main);
  EXPECT_FALSE(board->bReturnSet);
  EXPECT_FALSE(quietLog.Contains("Reward Close action"));
}

class FailScreenWithoutAds : public FailScreenTest {
 protected:
  FailScreenWithoutAds() : FailScreenTest(HouseAdMode::None) {}
};

TEST_F(FailScreenWithoutAds, AdSaysThereIsNoVideoAndTheButtonsStay) {
  Lose();
  Wait(2);
  Press("BtnAd");
  Wait(0.3f);
  EXPECT_GT(fail->cgNotice->alpha, 0.9f);
  EXPECT_FALSE(fail->adRunning());
  Wait(2.5f);
  EXPECT_LT(fail->cgNotice->alpha, 0.01f);
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Fail);
  Press("BtnExit");
  EXPECT_EQ(Active(), ScreenMgr::ScreenId::Main);
}

}  // namespace
