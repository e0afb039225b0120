#pragma once
// Lays rich-text runs out inside a rect: word wrap at the rect's width, lines spaced by the line
// height x lineSpacing, the block aligned at one of nine positions. Best fit picks the largest
// integer size in [min, max] at which the wrapped text fits the rect.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_values.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextSettings {
  std::string_view font;  // "" = default font
  float fontSize = 14;
  bool bold = false, italic = false;  // the label's own style; tags add to it
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Rect rect;  // where the text goes, in label space
};

struct PlacedRun {
  std::string text;
  float size = 14;
  bool bold = false, italic = false;
  bool hasColor = false;  // false: the label's colour
  Color color;
  Vec2 baseline;  // left end of the baseline, label space
  float width = 0;
};

struct TextLayout {
  std::vector<PlacedRun> runs;
  float fontSize = 14;  // the size used (best fit's choice)
  int lineCount = 0;
  Vec2 extent;       // width of the widest line, height of all lines
  bool fits = true;  // every line fitted the width without breaking a word, and the height
};

TextLayout LayoutText(const std::vector<RichRun>& runs, const TextSettings& settings, FontMetrics& metrics);
// The largest size in [minSize, maxSize] whose layout fits; minSize when none does.
int BestFitSize(const std::vector<RichRun>& runs, TextSettings settings, int minSize, int maxSize,
                FontMetrics& metrics);

}  // namespace engine
