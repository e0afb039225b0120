/*
 * Feeds pointer and key input to a world, steps it frame by frame and checks what objects and
 * `Input` get to see. Input fed between frames waits for the next `Frame()`, so a test feeds,
 * steps, and then compares. Probes on the objects write their events to one shared log, which
 * `Take()` reads and empties; buttons are checked by counting clicks. Raycasts are asked directly,
 * without a frame, and the random tests hold `Raycast` against the first entry of `RaycastAll`.
 */
#include "engine/ui/pointer_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_hit_test.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// One log serves all probes, so events of different objects keep their order relative to each
// other. It outlives a single test, which is why `Fixture` clears it on construction.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Writes every pointer event it gets as "Name.Event".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  ENGINE_COMPONENT(PointerProbe)
 public:
  void DescribeFields(FieldList&) override {}
  void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
  void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }
  Vec2 lastPosition;

 private:
  // While a handler runs, the position of the current `PointerInput` must equal the one in the
  // event. The position is also stored, so a test can read where the last event happened.
  void Note(const char* what, PointerEventData& e) {
    Log().push_back(name() + "." + what);
    lastPosition = PointerInput::Current().position();
    EXPECT_EQ(lastPosition, e.position);
  }
};

// Copies before clearing, so each call returns just the events since the previous one.
std::vector<std::string> Take() {
  auto out = Log();
  Log().clear();
  return out;
}

// `world` has to be declared before `input`, which is a reference obtained from it.
struct Fixture {
  World world;
  PointerInput& input = world.Get<PointerInput>();
  Fixture() { Log().clear(); }
  // The image makes the object something a raycast can hit. With `probe` false it is still hit but
  // has no handler from here, so events go on to an ancestor that has one.
  GameObject* Target(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                     bool probe = true) {
    GameObject* o = uitest::Box(name, parent, x, y, w, h);
    o->AddComponent<Image>();
    if (probe) o->AddComponent<PointerProbe>();
    return o;
  }
  void Frame() { world.Step(1 / 30.0f); }
  // Down and up are both fed before one frame, so that single frame has to deliver the whole
  // click.
  void Tap(Vec2 p) {
    input.PointerDown(p);
    input.PointerUp(p);
    Frame();
  }
};

TEST(PointerInput, TheTopMostRaycastTargetWins) {
  Fixture f;
  GameObject* back = f.Target("Back", nullptr, 0, 0, 100, 100);
  GameObject* front = f.Target("Front", nullptr, 50, 50, 100, 100);
  // Back covers 0..100 and Front 50..150 on both axes, so (60, 60) lies in both and the later
  // sibling wins; (10, 10) lies in Back alone.
  EXPECT_EQ(f.input.Raycast({60, 60}), front);
  EXPECT_EQ(f.input.Raycast({10, 10}), back);
  EXPECT_EQ(f.input.Raycast({200, 200}), nullptr);

  front->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(f.input.Raycast({60, 60}), back);
  front->GetComponent<Image>()->raycastTarget = true;
  auto* group = front->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(f.input.Raycast({60, 60}), back);
  group->blocksRaycasts = true;
  front->rectTransform().localScale = {0, 0, 1};  // a collapsed rect catches nothing
  EXPECT_EQ(f.input.Raycast({60, 60}), back);

  // A child drawn over its parent wins; its own group can let it through.
  front->rectTransform().localScale = {1, 1, 1};
  // The child sits at Front's lower-left corner and covers 50..70 on the canvas.
  GameObject* child = f.Target("Child", front, 0, 0, 20, 20);
  EXPECT_EQ(f.input.Raycast({55, 55}), child);
  child->rectTransform().localEulerAngles = {0, 0, 45};  // turned about its lower-left pivot
  // Turning the point back by 45 degrees tells whether it is inside. (58, 52) is (8, 2) from the
  // pivot, which becomes about (7.1, -4.2): below the child, so Front is hit. (50, 60) is (0, 10)
  // from it, which becomes about (7.1, 7.1): inside the 20 x 20 child.
  EXPECT_EQ(f.input.Raycast({58, 52}), front);
  EXPECT_EQ(f.input.Raycast({50, 60}), child);
  // Moving Back to the end puts it above Front and above Front's child as well, since a subtree is
  // drawn together with its root.
  back->SetAsLastSibling();
  EXPECT_EQ(f.input.Raycast({60, 60}), back);
}

// Raycast stops at the first hit of a walk from the top; it must agree with the full list of
// hits on random trees of overlapping, hidden, blocking and see-through objects.
TEST(PointerInput, TheTopMostHitAgreesWithEveryHitInDrawingOrder) {
  Fixture f;
  // A fixed seed, so a failing tree comes up again on the next run.
  std::mt19937 random(7);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // The null entry stands for "no parent". It is the sole choice for the first object and stays a
  // possible one for the others, so several roots can appear.
  std::vector<GameObject*> objects{nullptr};
  for (int i = 0; i < 80; ++i) {
    GameObject* parent = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
    GameObject* o =
        f.Target("O" + std::to_string(i), parent, static_cast<float>(pick(150)), static_cast<float>(pick(150)),
                 static_cast<float>(20 + pick(120)), static_cast<float>(20 + pick(120)), false);
    // Picks 3 to 5 change nothing, so about half the objects stay plain targets among the hidden,
    // see-through and non-target ones.
    switch (pick(6)) {
      case 0:
        o->SetActive(false);
        break;
      case 1:
        o->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        break;
      case 2:
        o->GetComponent<Image>()->raycastTarget = false;
        break;
    }
    objects.push_back(o);
  }
  for (int k = 0; k < 300; ++k) {
    Vec2 p{static_cast<float>(pick(400)), static_cast<float>(pick(400))};
    auto all = f.input.RaycastAll(p);
    // `RaycastAll` lists the top-most hit first, so its front is the expected answer and an empty
    // list means nothing is hit.
    EXPECT_EQ(f.input.Raycast(p), all.empty() ? nullptr : all.front()) << p.x << ", " << p.y;
  }
}

// Raycast keeps what it learnt of the tree from one call to the next; whatever changes in
// between, with or without a change of the tree's shape, it must still agree with the full list
// of hits.
TEST(PointerInput, TheTopMostHitFollowsChangesBetweenRaycasts) {
  Fixture f;
  std::mt19937 random(11);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto coin = [&] { return pick(2) == 0; };
  std::vector<GameObject*> objects;
  // Objects made here join the pool that the changes pick from. Nothing in the pool is destroyed
  // during the test, so its pointers stay valid.
  auto add = [&](GameObject* parent) {
    GameObject* o = f.Target("O" + std::to_string(objects.size()), parent, static_cast<float>(pick(150)),
                             static_cast<float>(pick(150)), static_cast<float>(20 + pick(120)),
                             static_cast<float>(20 + pick(120)), false);
    objects.push_back(o);
    return o;
  };
  // The empty check comes first because `pick(0)` would divide by zero. After the first object,
  // about one in five becomes a root and the others go under an earlier object.
  for (int i = 0; i < 60; ++i) add(objects.empty() || pick(5) == 0 ? nullptr : objects[pick(int(objects.size()))]);
  // A grid whose hit test answers while its cells stay where its layout put them.
  GameObject* board = add(objects[3]);
  auto* grid = board->AddComponent<GridLayoutGroup>();
  grid->cellSize = {14, 12};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  board->AddComponent<GridHitTest>();
  // Twelve cells in four columns make three rows. `add` gives them random places, and the
  // `ApplyLayout` after the loop puts them on the grid. Being in the pool, they can later be moved
  // off it, hidden or given another parent.
  for (int i = 0; i < 12; ++i) add(board);
  grid->ApplyLayout();

  auto any = [&] { return objects[pick(int(objects.size()))]; };
  // Adds the group on first use, so these changes also cover a group that appears between two
  // raycasts.
  auto groupOf = [](GameObject* o) {
    auto* group = o->GetComponent<CanvasGroup>();
    return group ? group : o->AddComponent<CanvasGroup>();
  };
  // The walk starts at `o` itself, so an object counts as below itself.
  auto below = [](GameObject* o, GameObject* root) {
    for (GameObject* p = o; p; p = p->parent())
      if (p == root) return true;
    return false;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"raycastTarget", [&] { any()->GetComponent<Image>()->raycastTarget ^= true; }},
      {"image enabled", [&] { Image* image = any()->GetComponent<Image>(); image->SetEnabled(!image->enabled()); }},
      {"blocksRaycasts", [&] { groupOf(any())->blocksRaycasts ^= true; }},
      {"ignoreParentGroups", [&] { groupOf(any())->ignoreParentGroups ^= true; }},
      {"group enabled", [&] { CanvasGroup* group = groupOf(any()); group->SetEnabled(!group->enabled()); }},
      {"shown or hidden", [&] { GameObject* o = any(); o->SetActive(!o->activeSelf()); }},
      {"moved", [&] { any()->rectTransform().anchoredPosition += Vec2{float(pick(41) - 20), float(pick(41) - 20)}; }},
      {"collapsed or restored", [&] { RectTransform& t = any()->rectTransform(); t.localScale.x = t.localScale.x == 0 ? 1 : 0; }},
      {"reordered", [&] { GameObject* o = any(); o->SetSiblingIndex(pick(o->parent() ? o->parent()->childCount() : 4)); }},
      {"moved to another parent",
       [&] {
         GameObject *o = any(), *to = coin() ? nullptr : any();
         // An object must not go under itself or one of its descendants, which would close a loop
         // in the tree. A null `to` makes it a root.
         if (!to || !below(to, o)) o->SetParent(to);
       }},
      {"child added", [&] { add(any()); }},
      {"grid laid out", [&] { grid->ApplyLayout(); }},
      {"a cover over everything, gone before it is freed",
       [&] {
         // The raycast inside the change gives `Raycast` the chance to remember the cover. The
         // checks after the change then run before a frame has freed it, and it must already be
         // out of the answers. It is made with `Target`, not `add`, so the pool does not keep a
         // pointer to it.
         GameObject* cover = f.Target("Cover", nullptr, 0, 0, 400, 400, false);
         EXPECT_EQ(f.input.Raycast({200, 200}), cover);
         GameObject::Destroy(cover);
       }},
      {"a frame", [&] { f.Frame(); }},
  };
  // The changes pile up over the rounds, so each one meets a tree already altered by those before
  // it.
  for (int round = 0; round < 600; ++round) {
    const auto& [name, change] = changes[pick(int(changes.size()))];
    change();
    for (int k = 0; k < 6; ++k) {
      Vec2 p{static_cast<float>(pick(400)), static_cast<float>(pick(400))};
      auto all = f.input.RaycastAll(p);
      GameObject* top = all.empty() ? nullptr : all.front();
      GameObject* hit = f.input.Raycast(p);
      if (hit != top) {
        ADD_FAILURE() << "round " << round << ", after " << name << ", at " << p.x << ", " << p.y << ": "
                      << (hit ? hit->Path() : "nothing") << " instead of " << (top ? top->Path() : "nothing");
        // Stops at the first mismatch: later rounds work on the same tree and would mostly repeat
        // it.
        return;
      }
    }
  }
}

TEST(PointerInput, PressMoveOutAndReleaseSendsExitAndNoClick) {
  Fixture f;
  f.Target("Area", nullptr, 0, 0, 100, 100);
  f.input.PointerDown({10, 10});
  f.Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Area.Enter", "Area.Down"}));
  f.input.PointerMove({150, 10});
  // The release is outside the area, yet Up still goes to the object that took the press. Click is
  // missing because the pointer is no longer over it.
  f.input.PointerUp({150, 10});
  f.Frame();
  // The area also handles drag: the move past the threshold began one.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Area.Exit", "Area.BeginDrag", "Area.Drag", "Area.Up", "Area.EndDrag"}));
}

TEST(PointerInput, DragBeginsPastTheThresholdAndEventsBubbleToTheHandler) {
  Fixture f;
  GameObject* board = f.Target("Board", nullptr, 0, 0, 200, 200);
  // The press at (15, 15) hits Cell, but the events arrive at Board, its nearest ancestor with
  // handlers. Moving on to (40, 15) leaves Cell without an Exit, since Board stays hovered
  // throughout.
  f.Target("Cell", board, 10, 10, 20, 20, false);  // no handler of its own
  f.input.PointerDown({15, 15});
  f.input.PointerMove({19, 15});  // under the threshold
  f.Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Board.Enter", "Board.Down"}));
  f.input.PointerMove({40, 15});
  f.Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Board.BeginDrag", "Board.Drag"}));
  f.input.PointerMove({60, 15});
  f.input.PointerUp({60, 15});
  f.Frame();
  // Press and release both resolve to Board, so Click is sent even after a drag. The pointer is
  // still over Board at the end, so the closing Exit comes from the release and not from a move.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Board.Drag", "Board.Up", "Board.Click", "Board.EndDrag", "Board.Exit"}));
  EXPECT_EQ(board->GetComponent<PointerProbe>()->lastPosition, (Vec2{60, 15}));
  EXPECT_FALSE(f.input.pointerPressed());
}

TEST(PointerInput, ButtonsClickOnlyOnDownAndUpOverThemWhileInteractable) {
  Fixture f;
  GameObject* panel = f.Target("Panel", nullptr, 0, 0, 400, 400, false);
  GameObject* go = f.Target("Btn", panel, 100, 100, 50, 50, false);
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The world takes a step of no duration before the first tap.
  f.world.Step(0);

  f.Tap({120, 120});
  EXPECT_EQ(clicks, 1);

  f.input.PointerDown({120, 120});  // off the button before release
  f.input.PointerMove({300, 300});
  f.input.PointerUp({300, 300});
  f.Frame();
  f.input.PointerDown({300, 300});  // onto the button before release
  f.input.PointerMove({120, 120});
  f.input.PointerUp({120, 120});
  f.Frame();
  // One check covers both half clicks above; either of them counting would make this 2 or more.
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  f.Tap({120, 120});
  button->interactable = true;
  auto* group = panel->AddComponent<CanvasGroup>();
  // The button itself is interactable again here, so it is the group on its parent that has to
  // block this tap.
  group->interactable = false;
  f.Tap({120, 120});
  EXPECT_EQ(clicks, 1);
  group->interactable = true;
  f.Tap({120, 120});
  EXPECT_EQ(clicks, 2);
}

TEST(PointerInput, SwipingAListFromOneOfItsButtonsCancelsTheClick) {
  Fixture f;
  GameObject* list = f.Target("List", nullptr, 0, 0, 400, 400);
  // Item has a button but no probe, so the button takes the press, which is why the log at the end
  // has no List.Down, List.Up or List.Click.
  GameObject* item = f.Target("Item", list, 100, 100, 50, 50, false);
  int clicks = 0;
  item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  f.Frame();
  f.input.PointerDown({120, 120});
  f.Frame();
  EXPECT_TRUE(item->GetComponent<Button>()->isPressed());
  // A move of 15 starts List's drag and takes the press from the button, although (135, 120) is
  // still over Item (100..150).
  f.input.PointerMove({135, 120});
  f.Frame();
  EXPECT_FALSE(item->GetComponent<Button>()->isPressed());
  // Coming back to the starting point does not revive the press: the release is over the button
  // and still counts no click.
  f.input.PointerMove({120, 120});
  f.input.PointerUp({120, 120});
  f.Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"List.Enter", "List.BeginDrag", "List.Drag", "List.Drag", "List.EndDrag",
                                              "List.Exit"}));
}

// A page list that only wants to know where a swipe began and where it ended.
class SwipeEnds : public Component, public IBeginDragHandler, public IEndDragHandler {
  ENGINE_COMPONENT(SwipeEnds)
 public:
  void DescribeFields(FieldList&) override {}
  void OnBeginDrag(PointerEventData& e) override { begin = e.position; }
  void OnEndDrag(PointerEventData& e) override { end = e.position; }
  // The tests feed no negative positions, so (-1, -1) shows that a handler was not called.
  Vec2 begin{-1, -1}, end{-1, -1};
};

TEST(PointerInput, BeginAndEndDragHandlersAloneTakeTheDrag) {
  Fixture f;
  GameObject* list = f.Target("List", nullptr, 0, 0, 400, 400, false);
  auto* swipe = list->AddComponent<SwipeEnds>();
  GameObject* item = f.Target("Item", list, 100, 100, 50, 50, false);
  int clicks = 0;
  item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  f.Frame();
  f.input.PointerDown({120, 120});
  // This step of 8 does not begin the drag by itself: `begin` is expected at x = 60, not 112.
  f.input.PointerMove({112, 120});
  f.input.PointerMove({60, 120});
  f.input.PointerUp({60, 120});
  f.Frame();
  EXPECT_EQ(swipe->begin, (Vec2{60, 120}));  // where the pointer was when the drag began
  EXPECT_EQ(swipe->end, (Vec2{60, 120}));
  EXPECT_EQ(clicks, 0);
}

TEST(PointerInput, KeysGoDownForOneFrame) {
  Fixture f;
  f.input.KeyDown(KeyCode::Escape);
  f.input.KeyUp(KeyCode::Escape);  // pressed and released between two frames
  f.Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // The key is already up again by the end of the frame, so it reports a press without being held.
  // LeftArrow below gets no KeyUp and shows the opposite: its press lasts one frame, while
  // `GetKey` stays true.
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Fill));
  f.input.KeyDown(KeyCode::LeftArrow);
  f.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
  f.Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
}

// Presses faster than the frame rate: each one is a frame's press, in the order they came, and a
// pointer press fed after them waits its turn.
TEST(PointerInput, PressesFasterThanAFrameEachGetAFrameInOrder) {
  Fixture f;
  f.Target("Area", nullptr, 0, 0, 100, 100);
  for (int k = 0; k < 3; ++k) {
    f.input.KeyDown(KeyCode::UpArrow);
    f.input.KeyUp(KeyCode::UpArrow);
  }
  f.input.KeyDown(KeyCode::Fill);
  f.input.PointerDown({10, 10});
  std::vector<std::string> frames;
  // Five frames for four key presses: frames 0 to 2 take one UpArrow each, frame 3 takes Fill, and
  // the last shows that no press is repeated.
  for (int frame = 0; frame < 5; ++frame) {
    f.Frame();
    std::string seen;
    if (Input::GetKeyDown(KeyCode::UpArrow)) seen += "up";
    if (Input::GetKeyDown(KeyCode::Fill)) seen += "fill";
    frames.push_back(seen);
    if (frame == 2) {
      EXPECT_TRUE(Take().empty()) << "the press waits behind the keys";
    }
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"up", "up", "up", "fill", ""}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Area.Enter", "Area.Down"})) << "the press came after the keys";
  EXPECT_TRUE(Input::GetKey(KeyCode::Fill));
}

TEST(PointerInput, DestroyedPressTargetsAreForgotten) {
  Fixture f;
  GameObject* area = f.Target("Area", nullptr, 0, 0, 100, 100);
  f.input.PointerDown({10, 10});
  f.Frame();
  GameObject::Destroy(area);
  f.Frame();
  f.input.PointerMove({50, 50});
  f.input.PointerUp({50, 50});
  f.Frame();  // nothing is sent to the freed object (the sanitizer build would see it)
  // Area gets neither Up nor Exit, although the pointer was held down over it when it was
  // destroyed.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Area.Enter", "Area.Down"}));
}

// The parent of the pressed object goes while the press is held: the hovered chain and the
// press both forget the freed objects, and the rest of the press goes on elsewhere.
TEST(PointerInput, ParentOfThePressedObjectDestroyedDuringThePress) {
  Fixture f;
  GameObject* panel = f.Target("Panel", nullptr, 0, 0, 100, 100);
  f.Target("Button", panel, 0, 0, 50, 50);
  f.Target("Other", nullptr, 200, 0, 100, 100);
  f.input.PointerDown({10, 10});
  f.Frame();
  // Enter goes to the hit object and then up through its ancestors, while Down stops at the first
  // object that handles it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Button.Enter", "Panel.Enter", "Button.Down"}));
  GameObject::Destroy(panel);
  f.Frame();  // freed at the end of this frame
  f.input.PointerMove({250, 50});
  f.input.PointerUp({250, 50});
  f.Frame();
  // Other is hovered when the pointer reaches (250, 50) and left on release. It gets no Up or
  // Click, because the press did not start on it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Other.Enter", "Other.Exit"}));
}

TEST(RectTransformUtility, CanvasPointToLocalPoint) {
  Fixture f;
  GameObject* board = uitest::Box("Board", nullptr, 100, 200, 300, 300);
  board->rectTransform().pivot = {0, 1};  // origin at the top-left corner, as the board's
  // Anchored positions are measured at the pivot, so after the pivot moves to the top-left corner
  // the position must become (100, 500) to leave the board where it was: 200 + 300 = 500.
  board->rectTransform().anchoredPosition = {100, 500};
  board->rectTransform().localScale = {2, 2, 1};
  Vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(board->rectTransform(), {130, 480}, &local));
  // The offset from the pivot is divided by the scale: (130 - 100) / 2 = 15 and (480 - 500) / 2 =
  // -10.
  EXPECT_EQ(local, (Vec2{15, -10}));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(board->rectTransform(), {130, 480}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(board->rectTransform(), {90, 480}));
  // A zero scale cannot be inverted, so there is no local point and the call has to report
  // failure.
  board->rectTransform().localScale = {0, 0, 1};
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(board->rectTransform(), {130, 480}, &local));
}

}  // namespace
