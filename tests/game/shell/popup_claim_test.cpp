// The popup-name rule every overlay follows: a closer never wipes another overlay's name, hands
// the key back to what is still open under it, and its pending steps die with it.
#include "game/shell/popup_claim.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/progress/game_manager.h"
#include "game/shell/popup_names.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using engine::GameObject;

class LateStep : public engine::Component {
  ENGINE_COMPONENT(LateStep)
 public:
  int fired = 0;
  void DescribeFields(engine::FieldList&) override {}
  void Fire() {
    ++fired;
    ReleasePopup(PopupName::kMainHelp);
  }
};
ENGINE_REGISTER_COMPONENT(LateStep);

class PopupClaimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    shell_test::Frames(world, 1);
  }
  shell_test::Services svc;
  engine::World world;
  GameManager* gm = nullptr;
};

TEST_F(PopupClaimTest, CloserLeavesAnotherOverlaysNameAndHandsBackWhatIsUnder) {
  ClaimPopup(PopupName::kListView);
  EXPECT_EQ(ClaimPopup(PopupName::kMainHelp), PopupName::kListView);
  EXPECT_TRUE(ReleasePopup(PopupName::kMainHelp, PopupName::kListView));
  EXPECT_EQ(gm->sPopType, PopupName::kListView);

  ClaimPopup(PopupName::kPopupOpenChapter);
  EXPECT_FALSE(ReleasePopup(PopupName::kListView));  // the list closing late does not wipe the dialog
  EXPECT_EQ(gm->sPopType, PopupName::kPopupOpenChapter);
  EXPECT_TRUE(HoldsPopup(PopupName::kPopupOpenChapter));
}

TEST_F(PopupClaimTest, ClosedOverlaysScheduledStepDoesNothing) {
  auto* help = GameObject::Create("Help")->AddComponent<LateStep>();
  shell_test::Frames(world, 1);
  ClaimPopup(PopupName::kMainHelp);
  help->Invoke("Fire", 8, [help] { help->Fire(); });
  CloseOverlay(*help, PopupName::kMainHelp);
  ClaimPopup(PopupName::kPause);  // the player went on to the board and paused
  shell_test::Seconds(world, 9);
  EXPECT_EQ(help->fired, 0);
  EXPECT_EQ(gm->sPopType, PopupName::kPause);
}

}  // namespace
