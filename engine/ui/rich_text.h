#pragma once
// Rich-text markup of labels: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> ... </size>, <b> ... </b>, <i> ... </i>; tags nest, and "\n" breaks the line.
// A tag that is unknown, malformed or closes nothing is shown as plain text; a tag left open
// runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RichRun {
  std::string text;        // never holds '\n'
  bool lineBreak = false;  // a line break (text empty)
  bool hasColor = false;
  Color color;     // when hasColor
  float size = 0;  // 0: the label's size
  bool bold = false, italic = false;
  bool operator==(const RichRun&) const = default;
};

// Splits text into styled runs and line breaks; with richText false only line breaks count.
// Adjacent pieces of the same style are joined.
std::vector<RichRun> ParseRichText(std::string_view text, bool richText = true);

// "#RRGGBB" or "#RRGGBBAA" (the '#' required).
bool ParseHexColor(std::string_view text, Color* out);

}  // namespace engine
