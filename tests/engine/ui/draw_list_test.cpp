/*
 * Builds small object trees in a World, flattens them with BuildDrawList and compares the
 * resulting items with hand-worked colours, corners, texture coordinates and text runs. Items are
 * found through the name of their source object, so a name that a test looks up must be unique in
 * its world. An item holds a first index and a count into arrays kept by the list: vertices for
 * triangles, runs for text. Several tests change the tree and build into the same list again, so a
 * build has to replace what the list held before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_space.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// A null parent makes a root. With the default place and size the images overlap, which does not
// matter to tests that look at order or colour.
Image* Img(const std::string& name, GameObject* parent, Color color, float x = 0, float y = 0, float w = 10,
           float h = 10) {
  Image* img = uitest::Box(name, parent, x, y, w, h)->AddComponent<Image>();
  img->color = color;
  return img;
}

// An item without a source becomes "?", so an unexpected one fails the comparison instead of being
// skipped.
std::vector<std::string> Names(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawItem& item : list.items) out.push_back(item.source ? item.source->name() : "?");
  return out;
}

// Gives the first match, or null when the object drew nothing, which the tests use to prove
// absence. The pointer goes into list.items, so look it up again after the list is rebuilt.
const DrawItem* ItemOf(const DrawList& list, const std::string& name) {
  for (const DrawItem& item : list.items)
    if (item.source && item.source->name() == name) return &item;
  return nullptr;
}

// The tolerance absorbs float rounding in products such as 0.8 x 0.5 x 0.5.
void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5) << what;
}

TEST(DrawList, FollowsTheTreeOrderAndSkipsHiddenThings) {
  World world;
  Image* a = Img("A", nullptr, Color::White());
  Img("B", a->gameObject(), Color::White());
  Image* c = Img("C", a->gameObject(), Color::White());
  Img("D", c->gameObject(), Color::White());
  Img("Hidden", a->gameObject(), Color::White())->gameObject()->SetActive(false);
  // Find has to reach the inactive child. If it gave null, UnderHidden would become a root and
  // turn up in the names.
  Img("UnderHidden", a->gameObject()->Find("Hidden"), Color::White());
  Img("Disabled", a->gameObject(), Color::White())->SetEnabled(false);
  Img("Clear", a->gameObject(), Color::Clear());
  Img("E", nullptr, Color::White());
  DrawList list;
  BuildDrawList(world, list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  // Moving C ahead of B takes D along, because the walk goes depth first with a parent ahead of
  // its children.
  c->gameObject()->SetAsFirstSibling();
  BuildDrawList(world, list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "C", "D", "B", "E"}));
}

TEST(DrawList, MultipliesGroupsMaterialsAndTints) {
  World world;
  Image* root = Img("Root", nullptr, {1, 0.5f, 1, 1});
  root->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* inner = Img("Inner", root->gameObject(), {1, 1, 1, 0.8f});
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* own = Img("Own", inner->gameObject(), Color::White());
  auto* ignoring = own->gameObject()->AddComponent<CanvasGroup>();
  ignoring->alpha = 0.9f;
  // Cuts off both groups above, Inner's and Root's. Multiplied through, the alpha would be 0.9 x
  // 0.5 x 0.5 = 0.225 instead of 0.9.
  ignoring->ignoreParentGroups = true;
  Image* shared1 = Img("Shared1", nullptr, {0.5f, 1, 1, 1});
  Image* shared2 = Img("Shared2", nullptr, Color::White());
  EXPECT_EQ(uitest::ReadFields(*shared1, {{"material", "mat_map"}}), "");
  // The first image names the material by a plain string, the second by an object that also sets
  // its colour. Both must resolve to one shared material, so the alpha 0x80 given here shows on
  // Shared1 too, as 128/255.
  EXPECT_EQ(uitest::ReadFields(*shared2, {{"material", {{"name", "mat_map"}, {"color", "#FFFFFF80"}}}}), "");
  ASSERT_EQ(shared1->material, shared2->material);
  Image* faded = Img("FadedGroup", nullptr, Color::White());
  // Alpha 0 on a group removes the whole subtree from the list, not just the group's own image.
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
  Img("UnderFaded", faded->gameObject(), Color::White());
  Image* btnImage = Img("Btn", nullptr, Color::White());
  auto* btn = btnImage->gameObject()->AddComponent<Button>();
  btn->interactable = false;
  // Gives the button a frame to react to interactable before its tint is read; the same is done
  // after it is enabled again.
  world.Step(1 / 30.0f);

  DrawList list;
  BuildDrawList(world, list);
  ExpectColor(ItemOf(list, "Root")->color, {1, 0.5f, 1, 0.5f}, "root");
  ExpectColor(ItemOf(list, "Inner")->color, {1, 1, 1, 0.2f}, "inner: 0.8 x 0.5 x 0.5");
  ExpectColor(ItemOf(list, "Own")->color, {1, 1, 1, 0.9f}, "ignores parent groups");
  ExpectColor(ItemOf(list, "Shared1")->color, {0.5f, 1, 1, 128 / 255.0f}, "material");
  EXPECT_EQ(ItemOf(list, "FadedGroup"), nullptr);
  EXPECT_EQ(ItemOf(list, "UnderFaded"), nullptr);
  ExpectColor(ItemOf(list, "Btn")->color, btn->disabledColor, "disabled tint");

  Materials::Current().Get("mat_map")->color.a = 0;  // a material fade reaches every user
  btn->interactable = true;
  world.Step(1 / 30.0f);
  BuildDrawList(world, list);
  // The images' own colours are still opaque here; the material's alpha alone is enough to drop
  // their items.
  EXPECT_EQ(ItemOf(list, "Shared1"), nullptr);
  EXPECT_EQ(ItemOf(list, "Shared2"), nullptr);
  ExpectColor(ItemOf(list, "Btn")->color, Color::White(), "enabled again");
}

// Compares two routes to the same corners, the spaces nested by the builder and the
// RectTransform's own, so no corner is worked out by hand. Stretched anchors, an off-centre pivot,
// a mirrored axis and turns about two axes make a wrong order of steps show up.
TEST(DrawList, CornersMatchTheRectTransformUnderRotationAndScale) {
  World world;
  GameObject* parent = uitest::Box("P", nullptr, 100, 200, 300, 400);
  parent->rectTransform().localScale = {2, 0.5f, 1};
  parent->rectTransform().localEulerAngles = {0, 0, 30};
  GameObject* child = GameObject::Create("C", parent);
  RectTransform& rt = child->rectTransform();
  rt.anchorMin = {0.1f, 0.2f};
  rt.anchorMax = {0.6f, 0.9f};
  rt.pivot = {0.3f, 0.7f};
  rt.anchoredPosition = {12, -7};
  // Between stretched anchors this is added to the span they leave: width 0.5 x 300 - 20 = 130,
  // height 0.7 x 400 + 15 = 295.
  rt.sizeDelta = {-20, 15};
  rt.localEulerAngles = {40, 0, -75};
  rt.localScale = {1.5f, -1, 1};
  child->AddComponent<Image>();

  // Spaces nest from the canvas inwards, so the parent's must be made before the child's.
  RectSpace space = ChildSpace(rt, ChildSpace(parent->rectTransform(), CanvasSpace()));
  EXPECT_EQ(space.rect, rt.rect());
  Vec2 expected[4];
  rt.GetCanvasCorners(expected);
  DrawList list;
  BuildDrawList(world, list);
  const DrawItem* item = ItemOf(list, "C");
  ASSERT_NE(item, nullptr);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(item->corners[i].x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(item->corners[i].y, expected[i].y, 1e-3) << i;
  }
}

// Sums the triangles by half the absolute cross product, so winding does not matter. Overlapping
// triangles count twice, which lets a matching sum reveal overlaps as well as gaps. The item must
// be of kind Triangles, since first and count are read as vertex indices.
float Area(const DrawList& list, const DrawItem& item) {
  float area = 0;
  for (uint32_t v = item.first; v < item.first + item.count; v += 3) {
    Vec2 a = list.vertices[v].position, b = list.vertices[v + 1].position, c = list.vertices[v + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(DrawList, FilledAndSlicedImages) {
  World world;
  auto picture = std::make_shared<Picture>(40, 20);
  Image* left = Img("Left", nullptr, Color::White(), 0, 0, 100, 50);
  left->SetSprite(picture);
  left->type = Image::Type::Filled;
  left->fillAmount = 0.25f;
  Image* top = Img("Top", nullptr, Color::White(), 0, 0, 100, 50);
  top->type = Image::Type::Filled;
  top->fillMethod = Image::FillMethod::Vertical;
  // Fills from the top: 0.4 x 50 = 20 units stay, so the lower edge moves up to y 30 and the
  // texture starts at 1 - 0.4 = 0.6.
  top->fillOrigin = 1;
  top->fillAmount = 0.4f;
  Image* empty = Img("Empty", nullptr, Color::White());
  empty->type = Image::Type::Filled;
  empty->fillAmount = 0;
  Image* radial = Img("Radial", nullptr, Color::White(), 0, 0, 100, 50);
  radial->type = Image::Type::Filled;
  radial->fillMethod = Image::FillMethod::Radial360;
  radial->fillAmount = 0.375f;  // 135 degrees clockwise from the bottom: past the left side to (25, 50)
  Image* aspect = Img("Aspect", nullptr, Color::White(), 0, 0, 100, 100);
  aspect->SetSprite(picture);  // 2:1 in a square keeps its shape against the pivot (lower-left)
  aspect->preserveAspect = true;
  Image* sliced = Img("Sliced", nullptr, Color::White(), 0, 0, 100, 50);
  sliced->SetSprite(picture);
  sliced->type = Image::Type::Sliced;
  sliced->border = {4, 2, 4, 2};

  DrawList list;
  BuildDrawList(world, list);
  const DrawItem* l = ItemOf(list, "Left");
  // Corner 2 is the upper right and corner 0 the lower left. A quarter of the 100 wide image is
  // left, and the texture is cut by the same share rather than squeezed.
  EXPECT_EQ(l->corners[2], (Vec2{25, 50}));
  EXPECT_EQ(l->uv, (Rect{0, 0, 0.25f, 1}));
  EXPECT_EQ(l->picture, picture);
  const DrawItem* t = ItemOf(list, "Top");
  EXPECT_EQ(t->corners[0], (Vec2{0, 30}));
  EXPECT_NEAR(t->uv.y, 0.6f, 1e-6);
  EXPECT_EQ(ItemOf(list, "Empty"), nullptr);
  const DrawItem* r = ItemOf(list, "Radial");
  ASSERT_EQ(r->kind, DrawKind::Triangles);
  // The fan turns about the centre (50, 25); the terms are its triangles along the bottom, the
  // left side and the top.
  EXPECT_NEAR(Area(list, *r), 625 + 1250 + 312.5f, 1e-2);  // fan over (50,0) (0,0) (0,50) (25,50)
  const DrawItem* a = ItemOf(list, "Aspect");
  EXPECT_EQ(a->corners[0], (Vec2{0, 0}));
  EXPECT_EQ(a->corners[2], (Vec2{100, 50}));
  const DrawItem* s = ItemOf(list, "Sliced");
  ASSERT_EQ(s->kind, DrawKind::Triangles);
  // Three by three pieces of two triangles each. Their area equals the full 100 x 50, so they meet
  // without gap or overlap.
  EXPECT_EQ(s->count, 9u * 6);
  EXPECT_NEAR(Area(list, *s), 5000, 1e-2);
  EXPECT_FLOAT_EQ(list.vertices[s->first + 2].position.x, 4);  // first corner piece keeps its border
  // The border is 4 pixels of a 40 pixel wide picture, so the texture coordinate is 4 / 40 = 0.1
  // whatever width the image is drawn at.
  EXPECT_FLOAT_EQ(list.vertices[s->first + 2].uv.x, 0.1f);
}

TEST(DrawList, TextRunsCarryTagColoursAndTheLabelTransform) {
  World world;
  GameObject* o = uitest::Box("Label", nullptr, 50, 60, 100, 40);
  o->rectTransform().localScale = {2, 2, 1};
  Text* label = o->AddComponent<Text>();
  // The tag splits the label into two runs. Its colour replaces red, green and blue, while alpha
  // still comes from the label.
  label->text = "<color=#FF0000>1</color> 2";
  label->fontSize = 10;
  label->color = {1, 1, 1, 0.5f};
  DrawList list;
  BuildDrawList(world, list);
  const DrawItem* item = ItemOf(list, "Label");
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->kind, DrawKind::Text);
  ASSERT_EQ(item->count, 2u);
  const TextRun& red = list.runs[item->first];
  const TextRun& plain = list.runs[item->first + 1];
  EXPECT_EQ(list.RunText(red), "1");
  EXPECT_EQ(list.RunText(plain), " 2");
  ExpectColor(red.color, {1, 0, 0, 0.5f}, "the tag keeps the label's opacity");
  ExpectColor(plain.color, {1, 1, 1, 0.5f}, "plain");
  EXPECT_EQ(list.RunFont(red), "");
  // Baselines are in the label's own units: 30 above the lower edge of the 40 high box. The scale
  // of 2 turns that into 60 on the canvas, so y is 120.
  EXPECT_EQ(item->transform.Apply(red.baseline), (Vec2{50, 60 + 2 * 30}));
  // The second run starts where the first one ends, also measured before scaling.
  EXPECT_FLOAT_EQ(plain.baseline.x, red.width);
}

}  // namespace
