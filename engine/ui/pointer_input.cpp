/*
 * Queues pointer and key input as it is fed and replays it in order when Tick runs. Pointer events
 * are hit-tested against the world's graphics and go to the nearest object up the parent chain
 * that handles them. One press shares data_ from HandleDown through HandleMove to HandleUp, and
 * UpdateHover compares the old and new parent chains to send exits and enters. Key events just set
 * the held, went-down and went-up flags.
 */
#include "engine/ui/pointer_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_space.h"

namespace engine {

namespace {

// Whether the object catches the pointer at p, and the raycast blocking its children inherit.
bool HitsSelf(GameObject* object, const RectSpace& space, bool& blocked, Vec2 p) {
  // The first pass runs through all components before testing the point, because a CanvasGroup may
  // come after the Graphic it blocks. It also settles blocked for the children, even when this
  // object itself is not hit.
  bool testable = false;
  for (Component* c : object->components()) {
    if (!c->enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      // Blocking is inherited: once a parent group blocks, a child group can lift it only through
      // ignoreParentGroups.
      blocked = group->ignoreParentGroups ? !group->blocksRaycasts : blocked || !group->blocksRaycasts;
    } else if (auto* g = dynamic_cast<Graphic*>(c)) {
      testable = testable || g->raycastTarget;
    }
  }
  // A degenerate transform has no inverse, so this test must come before the point is mapped to
  // local space.
  if (!testable || blocked || Degenerate(space.toCanvas)) return false;
  Vec2 local = space.toCanvas.Inverse().Apply(p);
  for (Component* c : object->components()) {
    auto* g = dynamic_cast<Graphic*>(c);
    if (g && g->enabled() && g->raycastTarget && g->HitTest(local, space.rect)) return true;
  }
  return false;
}

// Raycast targets under p in drawing order.
void CollectHits(GameObject* object, const RectSpace& parent, bool blocked, Vec2 p, std::vector<GameObject*>& hits) {
  if (!object->activeSelf()) return;
  RectSpace space = ChildSpace(object->rectTransform(), parent);
  // blocked is this call's own copy: HitsSelf updates it for the children below, and siblings keep
  // the parent's value. A parent is added before its children, which draw over it.
  if (HitsSelf(object, space, blocked, p)) hits.push_back(object);
  for (GameObject* child : object->children()) CollectHits(child, space, blocked, p, hits);
}

// The object itself or the nearest ancestor with an active handler of any of the kinds H.
template <class... H>
GameObject* FindHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    for (Component* c : o->components())
      if (c->isActiveAndEnabled() && (dynamic_cast<H*>(c) || ...)) return o;
  return nullptr;
}

// Calls f on every active handler H of object; whether there was one.
template <class H, class F>
bool Execute(GameObject* object, F f) {
  if (!object) return false;
  std::vector<Component*> components = object->components();  // handlers may add or remove
  bool any = false;
  for (Component* c : components) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      f(*h);
      any = true;
    }
  }
  return any;
}

}  // namespace

void PointerInput::PointerDown(Vec2 p, PointerButton button) { Feed({Kind::Down, p, KeyCode::None, button}); }
void PointerInput::PointerMove(Vec2 p) { Feed({Kind::Move, p, KeyCode::None}); }
void PointerInput::PointerUp(Vec2 p) { Feed({Kind::Up, p, KeyCode::None}); }
void PointerInput::KeyDown(KeyCode key) { Feed({Kind::KeyDown, {}, key}); }
void PointerInput::KeyUp(KeyCode key) { Feed({Kind::KeyUp, {}, key}); }

void PointerInput::Feed(const Queued& input) {
  queue_.push_back(input);
  // Without a current world the event still stays in the queue for a later Tick.
  if (World::HasCurrent()) World::Current().NoteInput();
}

double PointerInput::NextFrameIn() const {
  auto any = [](const auto& keys) { return std::find(keys.begin(), keys.end(), true) != keys.end(); };
  // The went-down and went-up flags count as busy too, since they last until another Tick clears
  // them.
  bool busy = !queue_.empty() || pressed_ || any(held_) || any(wentDown_) || any(wentUp_);
  return busy ? 0 : kNoFrameNeeded;
}

void PointerInput::Tick() {
  wentDown_.fill(false);
  wentUp_.fill(false);
  // Handlers may feed more input; that waits for the next frame.
  std::deque<Queued> batch;
  batch.swap(queue_);
  bool keyWentDown = false;
  for (auto at = batch.begin(); at != batch.end(); ++at) {
    const Queued& q = *at;
    // One key press a frame: the game reads keys as this frame's state, so a second press (the
    // same key again, or another one the game might read first) waits for the next frame with
    // everything fed after it.
    if (q.kind == Kind::KeyDown && keyWentDown) {
      // The rest goes in front of whatever handlers fed during this batch, which keeps the order
      // of arrival. For down, up, down of one key, this frame takes the first two and the next
      // frame gets the last.
      queue_.insert(queue_.begin(), at, batch.end());
      break;
    }
    switch (q.kind) {
      case Kind::Down:
        HandleDown(q.point, q.button);
        break;
      case Kind::Move:
        HandleMove(q.point);
        break;
      case Kind::Up:
        HandleUp(q.point);
        break;
      case Kind::KeyDown:
        // None and Count set no flags and do not use up the frame's one key press.
        if (q.key != KeyCode::None && q.key != KeyCode::Count) {
          held_[Index(q.key)] = wentDown_[Index(q.key)] = true;
          keyWentDown = true;
        }
        break;
      case Kind::KeyUp:
        if (q.key != KeyCode::None && q.key != KeyCode::Count) {
          held_[Index(q.key)] = false;
          // A press and release in one batch leave both edge flags set with held_ false, so a
          // quick tap can still be seen.
          wentUp_[Index(q.key)] = true;
        }
        break;
    }
  }
}

std::vector<GameObject*> PointerInput::RaycastAll(Vec2 p) const {
  std::vector<GameObject*> hits;
  if (!World::HasCurrent()) return hits;
  for (GameObject* root : World::Current().roots()) CollectHits(root, CanvasSpace(), false, p, hits);
  // CollectHits gives drawing order; reversed, the top-most hit comes first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* PointerInput::Raycast(Vec2 p) const {
  return World::HasCurrent() ? hitTree_.TopHit(World::Current(), p) : nullptr;
}

void PointerInput::HandleDown(Vec2 p, PointerButton button) {
  // A second press during a drag ends that drag first, while data_ still describes it.
  if (pressed_ && data_.dragging)
    Execute<IEndDragHandler>(data_.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  position_ = p;
  pressed_ = true;
  data_ = {};
  data_.button = button;
  data_.position = p;
  data_.pressPosition = p;
  data_.eligibleForClick = true;
  GameObject* hit = Raycast(p);
  data_.pointerEnter = hit;
  data_.rawPointerPress = hit;
  // Hover is updated before the press is sent, so an object gets its enter event before its down
  // event.
  UpdateHover(hit);
  // A down handler takes the press ahead of a click handler, even if the click handler is nearer
  // to the hit. An object that handles just clicks can still become pointerPress, which HandleUp
  // needs for the click.
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  if (press)
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  else
    press = FindHandler<IPointerClickHandler>(hit);
  data_.pointerPress = press;
  // Any drag handler takes the drag, so a list that only wants to know where a swipe began and
  // ended needs no OnDrag.
  data_.pointerDrag = FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
}

void PointerInput::HandleMove(Vec2 p) {
  // Without a press, a move records the position and sends no hover or move events.
  if (!pressed_) {
    position_ = p;
    return;
  }
  // Must be taken before position_ is overwritten, as it is the step from the previous point.
  data_.delta = p - position_;
  position_ = p;
  data_.position = p;
  GameObject* hit = Raycast(p);
  data_.pointerEnter = hit;
  UpdateHover(hit);
  if (data_.delta.x != 0 || data_.delta.y != 0) {
    std::vector<GameObject*> chain = hovered_;
    for (GameObject* o : chain)
      Execute<IPointerMoveHandler>(o, [&](IPointerMoveHandler& h) { h.OnPointerMove(data_); });
  }
  if (!data_.pointerDrag) return;
  if (!data_.dragging) {
    Vec2 moved = p - data_.pressPosition;
    // Distance is measured from the press point, so slow small steps add up. With a threshold of
    // 10, a move by (6, 4) is about 7.2 and waits, while (6, 8) is exactly 10 and starts the drag.
    if (std::hypot(moved.x, moved.y) < dragThreshold) return;
    Execute<IBeginDragHandler>(data_.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    data_.dragging = true;
    if (data_.pointerPress != data_.pointerDrag) {
      // The drag belongs to another object (a list swiped from one of its buttons): the press ends.
      Execute<IPointerUpHandler>(data_.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      data_.eligibleForClick = false;
      // With pointerPress cleared, HandleUp sends no second up event and no click. When one object
      // has both press and drag, it stays eligible for a click.
      data_.pointerPress = nullptr;
      data_.rawPointerPress = nullptr;
    }
  }
  // The move that starts a drag also sends its first OnDrag. The pointer is tested again because
  // OnObjectFreed clears it if a handler above freed the object.
  if (data_.pointerDrag) Execute<IDragHandler>(data_.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void PointerInput::HandleUp(Vec2 p) {
  if (!pressed_) {
    position_ = p;
    return;
  }
  // A lift at a new point counts as a move first, so the hit, hover and drag are current before
  // the click is decided.
  if (p.x != position_.x || p.y != position_.y) HandleMove(p);
  data_.position = p;
  GameObject* press = data_.pointerPress;
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // The click needs the object under the pointer to lead to the same handler as the press.
  // Pressing a button's label and lifting over its icon still clicks, as both lead to the button;
  // lifting outside does not.
  if (press && data_.eligibleForClick && FindHandler<IPointerClickHandler>(data_.pointerEnter) == press)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.pointerDrag && data_.dragging)
    Execute<IEndDragHandler>(data_.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  // Cleared after the up, click and end-drag handlers, which read these fields from data_.
  data_.pointerPress = data_.rawPointerPress = data_.pointerDrag = nullptr;
  data_.dragging = false;
  data_.eligibleForClick = false;
  pressed_ = false;
  // A lifted finger hovers nothing.
  data_.pointerEnter = nullptr;
  UpdateHover(nullptr);
}

// The chain runs from the target up to its root. Moving between two children of one panel sends an
// exit to the first and an enter to the second, and nothing to the panel, which is in both chains.
void PointerInput::UpdateHover(GameObject* target) {
  std::vector<GameObject*> chain;
  for (GameObject* o = target; o; o = o->parent()) chain.push_back(o);
  std::vector<GameObject*> old = hovered_;
  // Stored before any handler is called, so hovered_ already holds the new chain while exits and
  // enters run.
  hovered_ = chain;
  auto contains = [](const std::vector<GameObject*>& v, GameObject* o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  for (GameObject* o : old)
    if (!contains(chain, o)) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  for (GameObject* o : chain)
    if (!contains(old, o)) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

// Drops the stored pointers to the object by comparing addresses, without reading the object
// itself.
void PointerInput::OnObjectFreed(const GameObject* object) {
  for (GameObject** held : {&data_.pointerEnter, &data_.pointerPress, &data_.rawPointerPress, &data_.pointerDrag})
    if (*held == object) *held = nullptr;
  std::erase(hovered_, object);
}

namespace Input {
bool GetKey(KeyCode key) { return PointerInput::Current().GetKey(key); }
bool GetKeyDown(KeyCode key) { return PointerInput::Current().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return PointerInput::Current().GetKeyUp(key); }
Vec2 pointerPosition() { return PointerInput::Current().position(); }
bool pointerPressed() { return PointerInput::Current().pointerPressed(); }
PointerButton pointerButton() { return PointerInput::Current().pressedButton(); }
}  // namespace Input

namespace RectTransformUtility {
// True means the point could be mapped, not that it lies inside the rectangle. On failure local is
// left untouched, and it may be null.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 canvasPoint, Vec2* local) {
  Affine2 m = rect.LocalToCanvas();
  if (Degenerate(m)) return false;
  if (local) *local = m.Inverse().Apply(canvasPoint);
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 canvasPoint) {
  Vec2 local;
  // The order matters: local has a value only once the conversion has succeeded.
  return ScreenPointToLocalPointInRectangle(rect, canvasPoint, &local) && rect.rect().Contains(local);
}
}  // namespace RectTransformUtility

}  // namespace engine
