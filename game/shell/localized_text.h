#pragma once
// Puts an interface text into the Text label of its object whenever the object is shown, in the
// player's language; Korean may use its own font size (Hangul reads larger at the same size).
//
// Scene fields: "key" (a key of assets/texts), "koFontSize" (0 keeps the label's size).
#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"

class LocalizedText : public engine::Component {
  ENGINE_COMPONENT(LocalizedText)
 public:
  std::string key;
  int koFontSize = 0;

  void DescribeFields(engine::FieldList& fields) override;
  void OnEnable() override;
  // Shows the text again (after the key or the language changed).
  void Refresh();

 private:
  int authoredFontSize_ = -1;
};
