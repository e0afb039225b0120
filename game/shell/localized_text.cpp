/*
 * Writes the text for key into the label on the same object each time it is enabled, leaving the
 * label alone when key is empty.
 */
#include "game/shell/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/catalogue/utility.h"
#include "game/shell/ui_texts.h"

ENGINE_REGISTER_COMPONENT(LocalizedText);

void LocalizedText::DescribeFields(engine::FieldList& fields) {
  fields.Add("key", key);
  fields.Add("koFontSize", koFontSize);
}

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::Refresh() {
  auto* label = gameObject()->GetComponent<engine::Text>();
  if (!label || key.empty()) return;
  // Saved once, before the first overwrite: after a refresh in Korean the label may hold
  // koFontSize, and another language must get the original size back.
  if (authoredFontSize_ < 0) authoredFontSize_ = label->fontSize;
  int language = Utility::GetLanguage();
  label->text = UiTexts::Get(key, language);
  label->fontSize = language == 1 && koFontSize > 0 ? koFontSize : authoredFontSize_;
}
