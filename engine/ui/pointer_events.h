#pragma once
// Pointer events and the handler interfaces a component implements to receive them. Events go
// to the top-most raycast target under the pointer and bubble up to the nearest ancestor (or the
// object itself) that has an active, enabled component implementing the handler. Enter, exit and
// move go to every object of the hovered chain that handles them.
//
//   class ClickArea : public engine::Component, public engine::IPointerDownHandler { ...
//     void OnPointerDown(engine::PointerEventData& e) override;
#include "engine/core/math.h"

namespace engine {

class GameObject;

// The mouse button of a press; touches press as Left. Buttons answer Left only; the board
// crosses with the others.
enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  PointerButton button = PointerButton::Left;  // the button of the current press
  Vec2 position;                               // canvas position of the pointer (units, y up)
  Vec2 delta;                                  // movement since the previous event of this press
  Vec2 pressPosition;                          // where the current press went down
  GameObject* pointerEnter = nullptr;          // top-most raycast target under the pointer
  GameObject* pointerPress = nullptr;          // the object that took the press (down or click handler)
  GameObject* rawPointerPress = nullptr;       // the raycast target hit at the press
  GameObject* pointerDrag = nullptr;           // the object receiving drag events
  bool dragging = false;
  bool eligibleForClick = false;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};
struct IPointerMoveHandler {
  virtual ~IPointerMoveHandler() = default;
  virtual void OnPointerMove(PointerEventData& event) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
