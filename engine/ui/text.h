#pragma once
// A rich-text label. Layout (wrap, alignment, best fit) happens here and is cached until the
// text, a setting, the rect or the installed font metrics change, so the renderer only draws
// positioned runs.
//
// Scene fields: "text", "font" ("" = default font), "fontSize", "fontStyle" (0 normal, 1 bold,
// 2 italic, 3 bold italic), "lineSpacing", "alignment" (0..8: upper left, upper centre, upper
// right, middle ..., lower right), "richText", "resizeTextForBestFit", "resizeTextMinSize",
// "resizeTextMaxSize", "horizontalOverflow" (0 wrap, 1 overflow), "verticalOverflow"
// (0 truncate, 1 overflow), and Graphic's "color", "material", "raycastTarget".
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

  std::string text;
  std::string font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  // The current layout, recomputed when its inputs changed.
  const TextLayout& layout();
  float shownFontSize() { return layout().fontSize; }
  // Size of the text without wrapping at the label's font size (for content-sized labels).
  float preferredWidth();
  float preferredHeight();

  void DescribeFields(FieldList& fields) override;
  void Populate(DrawContext& context) override;
  bool WriteDrawState(DrawState& state) const override;

 private:
  // The inputs the cached layout was made from.
  struct Key {
    std::string text, font;
    int fontSize = 0, minSize = 0, maxSize = 0, style = 0, alignment = 0, hWrap = 0, vWrap = 0;
    float lineSpacing = 0;
    bool richText = false, bestFit = false;
    Rect rect;
    uint32_t metrics = 0;
  };
  bool KeyMatches(const Key& key, const Rect& rect) const;
  Key KeyOf(const Rect& rect) const;
  TextSettings Settings(const Rect& rect, float size) const;
  const std::vector<RichRun>& Parsed();

  // Layouts made before the current one, the latest last: a label going back and forth over a
  // few texts (a count while dragging) is not laid out again.
  struct Earlier {
    Key key;
    TextLayout layout;
  };
  static constexpr size_t kEarlier = 24;

  bool laidOut_ = false;
  Key key_;
  std::vector<Earlier> earlier_;
  std::string parsedText_;
  bool parsedRich_ = false;
  bool parsedOnce_ = false;
  std::vector<RichRun> parsed_;
  TextLayout layout_;
};

}  // namespace engine
