// The kept draw list against one built afresh, after every kind of change a frame can make.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// Members are built in the order they are declared, so `world` has to stay first: the boxes are
// made without naming a world, and `row`, `label`, `picture` and `hidden` need `panel` as their
// parent.
struct Scene {
  World world;
  GameObject* panel = uitest::Box("Panel", nullptr, 10, 10, 300, 200);
  Image* back = panel->AddComponent<Image>();
  GameObject* row = uitest::Box("Row", panel, 5, 5, 200, 40);
  CanvasGroup* group = row->AddComponent<CanvasGroup>();
  std::vector<Image*> cells;
  Text* label = uitest::Box("Label", panel, 0, 100, 200, 40)->AddComponent<Text>();
  RawImage* picture = uitest::Box("Picture", panel, 220, 100, 40, 40)->AddComponent<RawImage>();
  GameObject* hidden = uitest::Box("Hidden", panel, 0, 150, 20, 20);
  // One material goes to all four cells, so a single write to its colour has to reach four items
  // of the kept list.
  MaterialPtr material = std::make_shared<Material>();

  Scene() {
    for (int i = 0; i < 4; ++i) {
      Image* cell = uitest::Box("Cell" + std::to_string(i), row, 40.0f * i, 0, 38, 38)->AddComponent<Image>();
      cell->material = material;
      cells.push_back(cell);
    }
    cells[1]->type = Image::Type::Filled;
    cells[1]->fillAmount = 0.5f;
    label->text = "9";
    picture->SetTexture(std::make_shared<Picture>(4, 4));
    hidden->AddComponent<Image>();
    // The image exists but its object is inactive, so the list starts without an item for it and
    // showing it later changes the list's shape.
    hidden->SetActive(false);
  }
};

// Same items, in the same order, from the same objects.
void ExpectSameList(const DrawList& kept, const DrawList& fresh, const std::string& what) {
  // An ASSERT in a helper returns from the helper alone. It guards the indexing below, while the
  // calling test carries on with its next change.
  ASSERT_EQ(kept.items.size(), fresh.items.size()) << what;
  for (size_t i = 0; i < kept.items.size(); ++i) {
    // Each item is compared together with its own list, because texts and runs are stored in the
    // list and a kept list may hold them at other places than a fresh one.
    EXPECT_TRUE(SameItemContent(kept, kept.items[i], fresh, fresh.items[i])) << what << ": item " << i;
    EXPECT_EQ(kept.items[i].source, fresh.items[i].source) << what << ": item " << i;
  }
}

TEST(KeptDrawList, AfterEveryKindOfChangeMatchesAListBuiltAfresh) {
  Scene s;
  DrawListBuilder builder;
  DrawList kept, fresh;
  // The first update has nothing to keep and builds the whole list; the second finds no change and
  // must rewrite no item.
  builder.Update(s.world, kept);
  EXPECT_TRUE(builder.builtWhole());
  builder.Update(s.world, kept);
  EXPECT_FALSE(builder.builtWhole());
  EXPECT_TRUE(builder.rewritten().empty()) << "nothing changed";

  struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
    bool whole;  // whether it changes the list's shape
  };
  const Change changes[] = {
      {"a colour", [](Scene& s) { s.cells[2]->color = {1, 0, 0, 1}; }, false},
      {"a shared material's colour", [](Scene& s) { s.material->color = {0, 1, 0, 1}; }, false},
      {"a tint", [](Scene& s) { s.cells[0]->tint = {0.5f, 0.5f, 0.5f, 1}; }, false},
      {"a fill amount", [](Scene& s) { s.cells[1]->fillAmount = 0.25f; }, false},
      {"a parent moved", [](Scene& s) { s.row->rectTransform().anchoredPosition += Vec2{3, 4}; }, false},
      {"a parent turned", [](Scene& s) { s.row->rectTransform().localEulerAngles = {0, 0, 15}; }, false},
      {"a group's opacity", [](Scene& s) { s.group->alpha = 0.5f; }, false},
      {"a longer text", [](Scene& s) { s.label->text = "10"; }, false},
      {"a shorter text again", [](Scene& s) { s.label->text = "8"; }, false},
      {"a picture swapped", [](Scene& s) { s.picture->SetTexture(std::make_shared<Picture>(8, 2)); }, false},
      {"a uv rect", [](Scene& s) { s.picture->uvRect = {0, 0, 0.5f, 1}; }, false},
      {"a group made invisible", [](Scene& s) { s.group->alpha = 0; }, true},
      {"and visible again", [](Scene& s) { s.group->alpha = 1; }, true},
      {"a child given to a hidden object, and a colour",
       [](Scene& s) {
         // The new image lies under an inactive object, so it adds no item and the list keeps its
         // shape. The colour change beside it gives `rewritten()` something to report, which the
         // check for non-whole updates needs.
         uitest::Box("Inner", s.hidden, 2, 2, 5, 5)->AddComponent<Image>();
         s.cells[2]->color = {1, 1, 1, 1};
       },
       false},
      {"an object shown", [](Scene& s) { s.hidden->SetActive(true); }, true},
      {"a graphic disabled", [](Scene& s) { s.cells[3]->SetEnabled(false); }, true},
      {"siblings reordered", [](Scene& s) { s.row->SetAsLastSibling(); }, true},
      {"an object added", [](Scene& s) { uitest::Box("New", s.row, 0, 0, 5, 5)->AddComponent<Image>(); }, true},
      {"a colour that makes an item transparent", [](Scene& s) { s.cells[0]->color = {1, 1, 1, 0}; }, true},
  };
  // The changes add up on one scene, so their order matters: "and visible again" undoes the entry
  // before it, and "an object shown" also brings in the "Inner" child added earlier.
  for (const Change& change : changes) {
    change.apply(s);
    builder.Update(s.world, kept);
    BuildDrawList(s.world, fresh);
    ExpectSameList(kept, fresh, change.what);
    EXPECT_EQ(builder.builtWhole(), change.whole) << change.what;
    if (!change.whole) {
      EXPECT_FALSE(builder.rewritten().empty()) << change.what;
    }
  }
}

// A label whose text keeps changing length writes its runs at the end of the list; the list is
// made whole again before that waste grows past what it holds.
TEST(KeptDrawList, ALabelChangingOnEveryFrameKeepsTheListSmall) {
  Scene s;
  DrawListBuilder builder;
  DrawList kept, fresh;
  builder.Update(s.world, kept);
  size_t bytes = kept.text.size() + kept.runs.size() * sizeof(TextRun);
  int whole = 0;
  for (int i = 0; i < 2000; ++i) {
    // The length runs 1, 2, ... 7 and back to 1 (i = 6 gives 7, i = 7 gives 1), so it differs from
    // the previous frame's on every step.
    s.label->text = std::string(static_cast<size_t>(1 + i % 7), 'x');
    builder.Update(s.world, kept);
    whole += builder.builtWhole();
  }
  BuildDrawList(s.world, fresh);
  ExpectSameList(kept, fresh, "after many labels");
  // Both ends matter: no whole build would mean the waste is not reclaimed, while 100 or more in
  // 2000 frames would mean the list is hardly being kept.
  EXPECT_GT(whole, 0);
  EXPECT_LT(whole, 100);
  // The limit is relative to the size after the first build, with a fixed allowance so that a
  // small scene is not held to a few bytes.
  EXPECT_LT(kept.text.size() + kept.runs.size() * sizeof(TextRun), 4 * bytes + 8192);
}

}  // namespace
