/*
 * Turns a label's string and settings into positioned runs and adds them to the draw list.
 * Populate asks layout(), which returns the current layout while its key matches, swaps in an
 * earlier one, or parses and lays out afresh. The preferred sizes run their own layout at fontSize
 * and leave the cached ones alone. Colour is applied only while drawing, so changing it costs no
 * new layout.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>

namespace engine {

void Text::DescribeFields(FieldList& f) {
  Graphic::DescribeFields(f);
  f.Add("text", text);
  f.Add("font", font);
  f.Add("fontSize", fontSize);
  f.Add("fontStyle", fontStyle);
  f.Add("lineSpacing", lineSpacing);
  f.Add("alignment", alignment);
  f.Add("richText", richText);
  f.Add("resizeTextForBestFit", resizeTextForBestFit);
  f.Add("resizeTextMinSize", resizeTextMinSize);
  f.Add("resizeTextMaxSize", resizeTextMaxSize);
  f.Add("horizontalOverflow", horizontalOverflow);
  f.Add("verticalOverflow", verticalOverflow);
}

// Compares the members in place, so a cache check copies no strings. A setting that affects layout
// must be both here and in KeyOf, or a stale layout would be returned.
bool Text::KeyMatches(const Key& k, const Rect& rect) const {
  return k.metrics == Fonts::MetricsGeneration() && k.rect == rect && k.text == text && k.fontSize == fontSize &&
         k.minSize == resizeTextMinSize && k.maxSize == resizeTextMaxSize && k.style == static_cast<int>(fontStyle) &&
         k.alignment == static_cast<int>(alignment) && k.hWrap == static_cast<int>(horizontalOverflow) &&
         k.vWrap == static_cast<int>(verticalOverflow) && k.lineSpacing == lineSpacing && k.richText == richText &&
         k.bestFit == resizeTextForBestFit && k.font == font;
}

Text::Key Text::KeyOf(const Rect& rect) const {
  // The order must follow Key's declaration; most values are ints, so two swapped ones would still
  // compile.
  return {text,
          font,
          fontSize,
          resizeTextMinSize,
          resizeTextMaxSize,
          static_cast<int>(fontStyle),
          static_cast<int>(alignment),
          static_cast<int>(horizontalOverflow),
          static_cast<int>(verticalOverflow),
          lineSpacing,
          richText,
          resizeTextForBestFit,
          rect,
          Fonts::MetricsGeneration()};
}

TextSettings Text::Settings(const Rect& rect, float size) const {
  TextSettings s;
  // This is a view of the label's own string, so the settings must not outlive it or a change of
  // font.
  s.font = font;
  s.fontSize = size;
  s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.rect = rect;
  return s;
}

const std::vector<RichRun>& Text::Parsed() {
  // Without parsedOnce_, an empty text with richText off would equal the initial members and pass
  // as already parsed.
  if (!parsedOnce_ || parsedText_ != text || parsedRich_ != richText) {
    parsed_ = ParseRichText(text, richText);
    parsedText_ = text;
    parsedRich_ = richText;
    parsedOnce_ = true;
  }
  return parsed_;
}

// The returned reference is to layout_, whose content is replaced by the next call that finds
// changed inputs.
const TextLayout& Text::layout() {
  Rect rect = rectTransform().rect();
  if (laidOut_ && KeyMatches(key_, rect)) return layout_;
  auto found = std::find_if(earlier_.rbegin(), earlier_.rend(),
                            [&](const Earlier& e) { return KeyMatches(e.key, rect); });
  if (laidOut_) {  // the current layout becomes the latest earlier one
    // Room is made only when nothing was found, since a hit trades places with the current layout
    // and the count stays the same.
    if (found == earlier_.rend() && earlier_.size() == kEarlier) earlier_.erase(earlier_.begin());
    if (found != earlier_.rend()) {
      std::swap(found->key, key_);
      std::swap(found->layout, layout_);
      // The found slot now holds the former current layout, and found.base() - 1 points at it.
      // With A, B, C stored and B found while X was current, the list becomes A, X, C and then A,
      // C, X.
      std::rotate(found.base() - 1, found.base(), earlier_.end());
      return layout_;
    }
    // The moved-from key and layout are both assigned again below.
    earlier_.push_back({std::move(key_), std::move(layout_)});
  }
  Parsed();
  FontMetrics& metrics = Fonts::Metrics();
  float size = static_cast<float>(fontSize);
  if (resizeTextForBestFit)
    size =
        static_cast<float>(BestFitSize(parsed_, Settings(rect, size), resizeTextMinSize, resizeTextMaxSize, metrics));
  layout_ = LayoutText(parsed_, Settings(rect, size), metrics);
  key_ = KeyOf(rect);
  laidOut_ = true;
  return layout_;
}

float Text::preferredWidth() {
  // Unlimited width and overflow keep lines whole, so the extent is that of the longest unwrapped
  // line.
  TextSettings s = Settings({0, 0, std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                            static_cast<float>(fontSize));
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  return LayoutText(Parsed(), s, Fonts::Metrics()).extent.x;
}

float Text::preferredHeight() {
  Rect rect = rectTransform().rect();
  // Keeps the rect's real width, so with wrapping on the height counts the wrapped lines; only the
  // height is unlimited.
  TextSettings s = Settings({0, 0, rect.width, std::numeric_limits<float>::max()}, static_cast<float>(fontSize));
  s.verticalOverflow = VerticalWrapMode::Overflow;
  return LayoutText(Parsed(), s, Fonts::Metrics()).extent.y;
}

bool Text::WriteDrawState(DrawState& s) const {
  WriteColourState(s);
  s.Add(text);
  s.Add(font);
  struct {
    int fontSize, minSize, maxSize;
    FontStyle style;
    float lineSpacing;
    TextAnchor alignment;
    HorizontalWrapMode horizontal;
    VerticalWrapMode vertical;
    // Bit 0 is richText and bit 1 best fit, so both on gives 3.
    int flags;
    uint32_t metrics;
  } values{fontSize,   resizeTextMinSize,  resizeTextMaxSize, fontStyle, lineSpacing, alignment, horizontalOverflow,
           verticalOverflow, richText | resizeTextForBestFit << 1, Fonts::MetricsGeneration()};
  s.Add(values);
  return true;
}

void Text::Populate(DrawContext& c) {
  Color base = FinalColor(c.groupAlpha);
  // Leaves before layout(), so an invisible label costs none; tagged runs would vanish too, as
  // their alpha is multiplied by base.a.
  if (base.a <= 0) return;
  const TextLayout& l = layout();
  if (l.runs.empty()) return;
  // A colour tag replaces the label's colour; material, tint and opacity still apply to it.
  Color mul = tint;
  // The alpha of mul is never read; a tagged run at 0.5 under a base alpha of 0.5 is drawn at
  // 0.25.
  if (material) mul = {mul.r * material->color.r, mul.g * material->color.g, mul.b * material->color.b, 1};
  c.list.BeginText(c.toCanvas).source = gameObject();
  for (const PlacedRun& run : l.runs) {
    Color col = base;
    if (run.hasColor) col = {run.color.r * mul.r, run.color.g * mul.g, run.color.b * mul.b, run.color.a * base.a};
    if (col.a <= 0 || run.text.empty()) continue;
    c.list.AddRun(run.text, font, run.size, col, run.baseline, run.width, run.bold, run.italic);
  }
  c.list.EndText();
}

ENGINE_REGISTER_COMPONENT(Text);

}  // namespace engine
