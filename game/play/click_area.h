#pragma once
// The board's hit area: forwards the pointer's down, move, up and exit to the board. A drag keeps
// reaching the board over the controls that overlap the area's edge (the keypad below the board),
// and only leaving the area itself counts as an exit.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/ui/pointer_events.h"

class PlayScreen;

class ClickArea : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerMoveHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerExitHandler,
                  public engine::IDragHandler {
  ENGINE_COMPONENT(ClickArea)
 public:
  PlayScreen* game = nullptr;

  void DescribeFields(engine::FieldList& fields) override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerMove(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
};
