#pragma once
// The three first-run help bubbles of the chapter map.
// First form: the page's identity in the scene; its behaviour comes with its own screen.
#include "engine/core/component.h"
#include "engine/core/fields.h"

class PopupMainHelp : public engine::Component {
  ENGINE_COMPONENT(PopupMainHelp)
 public:
  void DescribeFields(engine::FieldList&) override {}
};
