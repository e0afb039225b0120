// The list's PICTURE button: there only where the platform has a file chooser, in one tidy row
// with the other buttons, and a press opens the chooser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/pointer_input.h"
#include "game/workshop/workshop_screen.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

// In order from left to right; the overlap check below relies on it.
const std::vector<std::string> kRow = {"BtnNew", "BtnTemplate", "BtnPaste", "BtnPicture"};

// Loads the workshop screen from its own scene file, with helpers to open it, measure its buttons
// and tap them as a player would.
class WorkshopList : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<engine::SceneIssue> issues;
    world.scenes().Instantiate(RAVELUNE_TEST_DIR "/game/workshop/workshop_scene.json", &issues);
    // Any complaint about the scene fails the test, even if the screen itself was found.
    for (const auto& issue : issues) ADD_FAILURE() << issue.file << " " << issue.objectPath << ": " << issue.message;
    screen = world.FindByPath("Screen/UIResolution/WorkshopScreen")->GetComponent<WorkshopScreen>();
    ASSERT_NE(screen, nullptr);
  }
  // The chooser is set on the platform, not in the world, so it would outlive this test along with
  // its reference to a local counter.
  ~WorkshopList() override { engine::Platform::SetFileChooser({}); }

  void Open() {
    screen->gameObject()->SetActive(true);
    shell_test::Seconds(world, 0.5f);  // past the fade, which holds the buttons
  }
  // Finds hidden buttons too, which lets a test ask whether BtnPicture is active.
  engine::GameObject* Button(const std::string& name) { return screen->gameObject()->Find("ListPanel/" + name); }
  // Left and right edges on the canvas.
  std::pair<float, float> Edges(const std::string& name) {
    engine::Vec2 corners[4];
    Button(name)->rectTransform().GetCanvasCorners(corners);
    return {corners[0].x, corners[2].x};
  }
  // Presses the middle of the button, with a frame each for press and release, so the tap goes
  // through the real pointer input.
  void Tap(const std::string& name) {
    engine::Vec2 corners[4];
    Button(name)->rectTransform().GetCanvasCorners(corners);
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::PointerInput::Current().PointerDown(centre);
    world.Step(shell_test::kFrame);
    engine::PointerInput::Current().PointerUp(centre);
    world.Step(shell_test::kFrame);
  }

  shell_test::Services svc;
  engine::World world;
  WorkshopScreen* screen = nullptr;
};

TEST_F(WorkshopList, PictureButtonOnlyWithAChooserAndAPressOpensIt) {
  Open();
  EXPECT_FALSE(Button("BtnPicture")->activeInHierarchy()) << "the desktop has no chooser";
  const auto pasteAlone = Edges("BtnPaste");

  int opened = 0;
  engine::Platform::SetFileChooser([&] { ++opened; });
  // The list is shown again so that it takes notice of the chooser set since it opened.
  screen->ShowList();
  ASSERT_TRUE(Button("BtnPicture")->activeInHierarchy());
  // Starts at the first button's left edge, so the first comparison holds, and then carries the
  // right edge of the button before.
  float right = Edges(kRow[0]).first;
  EXPECT_GE(right, 0.0f);
  for (const std::string& name : kRow) {
    const auto [left, end] = Edges(name);
    EXPECT_GE(left, right) << name << " overlaps the button before it";
    right = end;
  }
  EXPECT_LE(right, 768.0f) << "the row leaves the screen";

  Tap("BtnPicture");
  EXPECT_EQ(opened, 1);

  // Without the chooser again the row is the desktop's.
  engine::Platform::SetFileChooser({});
  screen->ShowList();
  EXPECT_FALSE(Button("BtnPicture")->activeInHierarchy());
  // Both edges must match the first measurement exactly, so the row has to return to its old
  // layout, not just hide one button.
  EXPECT_EQ(Edges("BtnPaste"), pasteAlone);
}

}  // namespace
