#pragma once
// Pointer and key input of the world. The desktop runtime, scripts and tests feed the primary
// pointer (press, move, release at canvas positions: units, origin bottom-left, y up) and key
// presses; the events are handled at the start of the next frame (this system runs before the
// components' Update), in the order they were fed, at most one key press a frame (a later one and
// what follows it wait for the next frame, so presses faster than the frame rate all count).
//
// Touch rules: the pointer hovers only while pressed. A press sends down (bubbling) and enter
// to the hovered chain; moves send enter/exit and move to the hovered chain, and drag events
// once the pointer moved dragThreshold units; a release sends up to the pressed object, click
// when it is released over the object that took the press, end-drag, then exit to the chain.
// Drag events go to the nearest object (from the one hit upwards) with any drag handler.
// If a drag begins on another object than the pressed one (a list swiped from one of its
// buttons), the pressed object gets its up at once and no click follows.
#include <array>
#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast_tree.h"

namespace engine {

class GameObject;
class RectTransform;

enum class KeyCode {
  None = 0,
  Escape,  // the back key (Escape, the mouse's back button)
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Fill,  // keypad keys of the board
  Cross,
  Apply,
  Undo,  // the board's controls
  Redo,
  Hint,
  Pause,
  Count,
};

class PointerInput : public System {
 public:
  int order() const override { return -100; }
  void Tick() override;
  void OnObjectFreed(const GameObject* object) override;
  double NextFrameIn() const override;  // 0 with input queued, a button or key held, or keys just changed

  // Feeding (handled at the next Tick).
  void PointerDown(Vec2 canvasPoint, PointerButton button = PointerButton::Left);
  void PointerMove(Vec2 canvasPoint);
  void PointerUp(Vec2 canvasPoint);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);

  // State.
  Vec2 position() const { return position_; }  // primary pointer, as of the event being handled
  bool pointerPressed() const { return pressed_; }
  PointerButton pressedButton() const { return data_.button; }  // of the press under way, or the last one
  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return wentDown_[Index(key)]; }  // went down this frame
  bool GetKeyUp(KeyCode key) const { return wentUp_[Index(key)]; }

  // Raycast targets under a canvas point, top-most first (reverse drawing order), from a walk of
  // the whole tree as it stands.
  std::vector<GameObject*> RaycastAll(Vec2 canvasPoint) const;
  // The top-most of them, or nullptr, from the walk that keeps what it learns (RaycastTree).
  GameObject* Raycast(Vec2 canvasPoint) const;

  float dragThreshold = 10;  // canvas units of movement before a drag begins

  static PointerInput& Current() { return World::Current().Get<PointerInput>(); }

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp };
  struct Queued {
    Kind kind;
    Vec2 point;
    KeyCode key;
    PointerButton button = PointerButton::Left;
  };
  static int Index(KeyCode key) { return static_cast<int>(key); }
  void Feed(const Queued& input);
  void HandleDown(Vec2 p, PointerButton button);
  void HandleMove(Vec2 p);
  void HandleUp(Vec2 p);
  void UpdateHover(GameObject* target);

  std::deque<Queued> queue_;
  Vec2 position_;
  bool pressed_ = false;
  PointerEventData data_;
  std::vector<GameObject*> hovered_;  // hovered chain, target first
  mutable RaycastTree hitTree_;
  std::array<bool, static_cast<int>(KeyCode::Count)> held_{}, wentDown_{}, wentUp_{};
};

// Static shortcuts to the current world's PointerInput.
namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
Vec2 pointerPosition();
bool pointerPressed();
PointerButton pointerButton();
}  // namespace Input

namespace RectTransformUtility {
// Canvas point -> the rect's own space (relative to its pivot). False when the rect is
// degenerate (scale 0), leaving local untouched.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 canvasPoint, Vec2* local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 canvasPoint);
}  // namespace RectTransformUtility

}  // namespace engine
