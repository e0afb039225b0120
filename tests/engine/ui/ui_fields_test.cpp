// Scene fields of the UI components: values read as a scene file gives them, and clones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/temp_dir.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// Reads one good set of fields into an image, then three bad values, then fields of a label and a
// button. The checks are all EXPECT, so the test runs on to its clean-up after a failed one; an
// ASSERT would return before the asset root is put back.
TEST(UiFields, ReadSceneValuesAndReportBadOnes) {
  World world;
  // The process id keeps test processes that run side by side out of each other's directory.
  auto assets = std::filesystem::temp_directory_path() / ("ravelune_ui_fields_" + std::to_string(getpid()));
  std::filesystem::create_directories(assets);
  // The sprite field needs an existing file, but its content is never looked at as a picture here.
  std::ofstream(assets / "cell.png") << "not decoded here";
  auto oldRoot = AssetRoot();
  SetAssetRoot(assets);

  GameObject* o = uitest::Box("Cell", nullptr, 0, 0, 10, 10);
  Image* img = o->AddComponent<Image>();
  // An empty result means that every key was known and every value accepted.
  EXPECT_EQ(uitest::ReadFields(*img, nlohmann::json::parse(R"({
      "color": "#FF000080", "sprite": "cell.png", "imageType": 3, "fillMethod": 1, "fillOrigin": 1,
      "fillAmount": 0.5, "border": [1, 2, 3, 4], "spriteRect": [0, 0, 8, 8], "material": "mat_a",
      "raycastTarget": false})")),
            "");
  // Enum fields are given as numbers in the JSON: imageType 3 is Filled, and fillMethod 1 below is
  // Vertical.
  EXPECT_EQ(img->type, Image::Type::Filled);
  EXPECT_EQ(img->fillMethod, Image::FillMethod::Vertical);
  EXPECT_EQ(img->border, (SpriteBorder{1, 2, 3, 4}));
  EXPECT_FALSE(img->raycastTarget);
  EXPECT_EQ(img->material, Materials::Current().Find("mat_a"));

  // Three kinds of bad value must each give an error: a file that does not exist, a border with
  // two numbers in place of four, and a number where a material name belongs.
  EXPECT_NE(uitest::ReadFields(*img, {{"sprite", "missing.png"}}), "");
  EXPECT_NE(uitest::ReadFields(*img, {{"border", {1, 2}}}), "");
  EXPECT_NE(uitest::ReadFields(*img, {{"material", 3}}), "");
  Text* label = uitest::Box("Label", nullptr, 0, 0, 10, 10)->AddComponent<Text>();
  EXPECT_EQ(uitest::ReadFields(*label, {{"text", "<b>x</b>"}, {"alignment", 4}, {"resizeTextForBestFit", true}}), "");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  Button* button = o->AddComponent<Button>();
  // The path "Cell" names a game object, and the field ends up with the image on it, so the image
  // has to be there before this read.
  EXPECT_EQ(uitest::ReadFields(*button, {{"targetGraphic", "Cell"}, {"interactable", false}}), "");
  EXPECT_EQ(button->targetGraphic, img);

  SetAssetRoot(oldRoot);
  std::filesystem::remove_all(assets);
}

// "type" names the component in a scene file, so the image's own type goes by another name.
TEST(UiFields, SceneFilesMakeFilledImages) {
  World world;
  test::TempDir dir;
  // Both anchors sit in one corner, so sizeDelta is the real size and the bar is 200 wide.
  test::WriteText(dir / "bar.json", R"({"name": "Bar",
      "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 40]},
      "components": [{"type": "Image", "imageType": 3, "fillMethod": 0, "fillAmount": 0.25}]})");
  std::vector<SceneIssue> issues;
  std::vector<GameObject*> roots = world.scenes().Instantiate((dir / "bar.json").string(), &issues);
  ASSERT_EQ(roots.size(), 1u);
  // The message after << is evaluated only when the check fails, so issues[0] is not touched while
  // the list is empty.
  EXPECT_TRUE(issues.empty()) << issues[0].message;
  Image* bar = roots[0]->GetComponent<Image>();
  EXPECT_EQ(bar->type, Image::Type::Filled);
  DrawList list;
  BuildDrawList(world, list);
  ASSERT_EQ(list.items.size(), 1u);
  // Filling 0.25 of 200 units leaves a quad 50 wide, measured between corners on its two sides.
  EXPECT_FLOAT_EQ(list.items[0].corners[3].x - list.items[0].corners[0].x, 50) << "a quarter of 200 shows";
}

// A bordered picture is drawn sliced; a border on a simple image would be stretched, and the
// scene check says so.
TEST(UiFields, ABorderOnASimpleImageIsASceneIssue) {
  World world;
  test::TempDir dir;
  for (const char* image : {R"({"type": "Image", "border": [16, 16, 16, 16]})",
                            R"({"type": "Image", "imageType": 0, "border": [4, 0, 4, 0]})",
                            R"({"type": "Image", "imageType": 1, "border": [16, 16, 16, 16]})",
                            R"({"type": "Image", "border": [0, 0, 0, 0]})"}) {
    test::WriteText(dir / "panel.json", std::string(R"({"name": "Panel", "components": [)") + image + "]}");
    std::vector<SceneIssue> issues;
    world.scenes().Instantiate((dir / "panel.json").string(), &issues);
    // What to expect is read from the case's own text, so a new case must keep this exact spacing.
    // The first case has no imageType and counts as simple.
    bool sliced = std::string(image).find("\"imageType\": 1") != std::string::npos;
    bool bordered = std::string(image).find("[0, 0, 0, 0]") == std::string::npos;
    // The first two cases give one issue each. The sliced image and the one with an all-zero
    // border give none.
    ASSERT_EQ(issues.size(), bordered && !sliced ? 1u : 0u) << image;
    if (!issues.empty()) {
      // The message has to name the field that the scene's author needs to change.
      EXPECT_NE(issues[0].message.find("imageType"), std::string::npos) << issues[0].message;
    }
  }
}

TEST(UiFields, ClonesSharePicturesAndMaterials) {
  World world;
  GameObject* templ = uitest::Box("Block", nullptr, 0, 0, 10, 10);
  Image* img = templ->AddComponent<Image>();
  img->SetSprite(std::make_shared<Picture>(4, 4));
  img->material = Materials::Current().Get("mat_board");
  GameObject* copy = GameObject::Instantiate(*templ);
  Image* copied = copy->GetComponent<Image>();
  ASSERT_NE(copied, nullptr);
  // The clone must hold the very same picture and material, not copies of them.
  EXPECT_EQ(copied->sprite(), img->sprite());
  EXPECT_EQ(copied->material, img->material);
}

}  // namespace
