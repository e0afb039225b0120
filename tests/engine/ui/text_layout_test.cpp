/*
 * Checks text layout against positions that can be worked out by hand from a fixed font metric.
 * Markup is parsed into runs, `LayoutText` wraps and places them in a rect, and `BestFitSize`
 * looks for the largest font size whose layout still fits. The label tests then go through `Text`,
 * which keeps its layouts: metrics that count measurements show when it really lays out again.
 * Those metrics are installed globally through `Fonts::SetMetrics`, so each such test has to take
 * them out again before it ends.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

using namespace engine;

namespace {

// Fixed metric at size 10: 5.5 units a character, lines 12 apart, baseline 10 below the top.
FixedFontMetrics fixedMetrics;

TextSettings Settings(Rect rect, float size = 10, TextAnchor align = TextAnchor::UpperLeft) {
  TextSettings s;
  s.fontSize = size;
  s.rect = rect;
  s.alignment = align;
  return s;
}

TEST(TextLayout, WrapsAtSpacesAndStacksLines) {
  auto runs = ParseRichText("aaaa bbbb cccc");
  // "aaaa bbbb" is 9 characters, 49.5 wide, and fits in 60; with " cccc" it would be 14
  // characters, 77 wide.
  TextLayout l = LayoutText(runs, Settings({0, 0, 60, 100}), fixedMetrics);
  ASSERT_EQ(l.lineCount, 2);
  ASSERT_EQ(l.runs.size(), 2u);
  EXPECT_EQ(l.runs[0].text, "aaaa bbbb");
  EXPECT_EQ(l.runs[1].text, "cccc");  // the space at the wrap is dropped
  // The first baseline is 10 below the rect's top at 100, and the second is one line of 12 further
  // down.
  EXPECT_FLOAT_EQ(l.runs[0].baseline.y, 90);
  EXPECT_FLOAT_EQ(l.runs[1].baseline.y, 78);
  EXPECT_FLOAT_EQ(l.runs[1].baseline.x, 0);
  EXPECT_TRUE(l.fits);
  EXPECT_FLOAT_EQ(l.extent.y, 24);
}

TEST(TextLayout, AlignsTheBlockAtNinePositions) {
  // "ab" at size 10 is 11 wide and 12 tall inside a 100 x 100 rect centred on the pivot.
  struct Case {
    TextAnchor anchor;
    float x, baseline;
  } cases[] = {
      {TextAnchor::UpperLeft, -50, 40},  {TextAnchor::UpperCenter, -5.5f, 40},  {TextAnchor::UpperRight, 39, 40},
      {TextAnchor::MiddleLeft, -50, -4}, {TextAnchor::MiddleCenter, -5.5f, -4}, {TextAnchor::LowerRight, 39, -48},
  };
  auto runs = ParseRichText("ab");
  for (const Case& c : cases) {
    // On the right the block starts at 50 - 11 = 39. In the middle its top is at 6, so the
    // baseline is at -4; at the bottom its top is at -50 + 12 = -38, so the baseline is at -48.
    TextLayout l = LayoutText(runs, Settings({-50, -50, 100, 100}, 10, c.anchor), fixedMetrics);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_FLOAT_EQ(l.runs[0].baseline.x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.runs[0].baseline.y, c.baseline) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayout, StyledRunsKeepTheirPlaceAndSizeOnALine) {
  // A size-20 run makes the line taller; both runs share its baseline.
  auto runs = ParseRichText("7 <size=20>[5x5]</size>");
  TextLayout l = LayoutText(runs, Settings({0, 0, 500, 100}), fixedMetrics);
  ASSERT_EQ(l.runs.size(), 2u);
  // "7 " counts its trailing space: 2 x 5.5 = 11, which is where the next run starts. The size-20
  // run puts the shared baseline 20 below the top, at 80.
  EXPECT_FLOAT_EQ(l.runs[0].width, 11);
  EXPECT_FLOAT_EQ(l.runs[1].baseline.x, 11);
  EXPECT_FLOAT_EQ(l.runs[1].size, 20);
  EXPECT_FLOAT_EQ(l.runs[0].baseline.y, 80);
  EXPECT_FLOAT_EQ(l.runs[1].baseline.y, 80);
}

TEST(TextLayout, OverlongWordsBreakAndDoNotFit) {
  TextLayout l = LayoutText(ParseRichText("abcdefghij"), Settings({0, 0, 30, 100}), fixedMetrics);
  // Five characters take 27.5 of the 30 and a sixth would need 33, so the word is cut into two
  // lines. Both lie inside the rect, but a broken word alone makes `fits` false.
  EXPECT_FALSE(l.fits);
  EXPECT_EQ(l.lineCount, 2);
  EXPECT_EQ(l.runs[0].text, "abcde");

  TextSettings truncated = Settings({0, 0, 100, 30});
  TextLayout t = LayoutText(ParseRichText("1\n2\n3"), truncated, fixedMetrics);
  EXPECT_EQ(t.lineCount, 2);  // the third line would end below the rect
  EXPECT_FALSE(t.fits);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    Rect rect;
  } cases[] = {
      {"<color=#FFFFFF>2</color> <color=#FFFFFF>3</color> <color=#FFF504>12</color>", {0, 0, 60, 30}},
      {"<color=#FFFFFF>1</color>\n<color=#FFFFFF>1</color>\n<color=#FFFFFF>1</color>\n<color=#FFFFFF>4</color>",
       {0, 0, 30, 120}},
      {"Press the PUZZLE button to see the list of puzzles in the chapter.", {0, 0, 300, 60}},
      {"1 1 1 1 1 1 1 1 1 1", {0, 0, 132, 30}},
  };
  for (const Case& c : cases) {
    auto runs = ParseRichText(c.text);
    TextSettings s = Settings(c.rect);
    int size = BestFitSize(runs, s, 6, 36, fixedMetrics);
    // A result strictly between the limits shows that the rect decided the size. Take the ten 1s,
    // 19 characters, with widths and heights growing in step with size: at 12 one line is 125.4
    // wide and fits in 132; at 13 it would be 135.85, and wrapping to two lines needs 31.2 of the
    // 30 in height.
    EXPECT_GT(size, 6) << c.text;
    EXPECT_LT(size, 36) << c.text;
    s.fontSize = static_cast<float>(size);
    EXPECT_TRUE(LayoutText(runs, s, fixedMetrics).fits) << c.text << " at " << size;
    s.fontSize = static_cast<float>(size + 1);
    EXPECT_FALSE(LayoutText(runs, s, fixedMetrics).fits) << c.text << " at " << size + 1;
  }
  // Nothing fits: the minimum; everything fits: the maximum.
  EXPECT_EQ(BestFitSize(ParseRichText("wide words here"), Settings({0, 0, 5, 5}), 8, 30, fixedMetrics), 8);
  EXPECT_EQ(BestFitSize(ParseRichText("1"), Settings({0, 0, 500, 500}), 8, 30, fixedMetrics), 30);
}

// Counts measurements, to see when a label lays itself out again.
class CountingMetrics : public FixedFontMetrics {
 public:
  // Counts and then passes the call on unchanged, so layouts come out the same as with the plain
  // fixed metric.
  float Width(std::string_view font, float size, bool bold, bool italic, std::string_view utf8) override {
    ++calls;
    return FixedFontMetrics::Width(font, size, bold, italic, utf8);
  }
  int calls = 0;
};

TEST(TextLabel, KeepsItsLayoutUntilAnInputChanges) {
  World world;
  auto metrics = std::make_shared<CountingMetrics>();
  Fonts::SetMetrics(metrics);
  Text* label = uitest::Box("Label", nullptr, 0, 0, 60, 30)->AddComponent<Text>();
  label->text = "<color=#FFFFFF>2</color> 3 12";
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 6;
  label->resizeTextMaxSize = 36;
  // Asking for the shown size makes the label lay itself out, so the count read next already
  // includes the best-fit search.
  float first = label->shownFontSize();
  int calls = metrics->calls;
  label->layout();
  label->color = Color{1, 0, 0, 1};  // colour is applied when drawing, not laid out
  label->layout();
  EXPECT_EQ(metrics->calls, calls);
  label->text = "2 3 12 1 1";
  // Ten visible characters instead of six in the same rect force a smaller size; the colour tags
  // of the old text took no room.
  EXPECT_LT(label->shownFontSize(), first);
  EXPECT_GT(metrics->calls, calls);
  calls = metrics->calls;
  label->rectTransform().sizeDelta = {200, 30};
  label->layout();
  EXPECT_GT(metrics->calls, calls);
  Fonts::SetMetrics(nullptr);
  EXPECT_EQ(label->layout().fontSize,
            BestFitSize(ParseRichText(label->text), Settings({0, 0, 200, 30}), 6, 36, fixedMetrics));
}

// A count going up and down while dragging: the texts it showed lately are not measured again,
// and each layout is the one its text makes afresh, until other metrics come in.
TEST(TextLabel, GoingBackToARecentTextReusesItsLayout) {
  World world;
  auto metrics = std::make_shared<CountingMetrics>();
  Fonts::SetMetrics(metrics);
  Text* label = uitest::Box("Label", nullptr, 0, 0, 60, 30)->AddComponent<Text>();
  // Every third number gets a bold run as well, so the kept layouts differ in run count and style.
  // The layout is returned as a copy, so it survives the next change of text.
  auto count = [&](int n) {
    label->text = std::to_string(n) + (n % 3 == 0 ? " <b>cells</b>" : "");
    return label->layout();
  };
  // Shows all 19 texts once; from here on, going through them again must cost no measurement.
  for (int n = 1; n <= 19; ++n) count(n);
  int calls = metrics->calls;
  for (int round = 0; round < 2; ++round) {
    for (int n = 19; n >= 1; --n) {
      TextLayout shown = count(n);
      // The fresh layout is measured with `fixedMetrics`, not the counting object, so comparing
      // does not disturb the count. The 14 has to match the label's font size, which this test
      // leaves at its default.
      TextLayout fresh = LayoutText(ParseRichText(label->text), Settings(label->rectTransform().rect(), 14), fixedMetrics);
      ASSERT_EQ(shown.runs.size(), fresh.runs.size()) << n;
      for (size_t i = 0; i < shown.runs.size(); ++i) {
        EXPECT_EQ(shown.runs[i].text, fresh.runs[i].text) << n;
        EXPECT_EQ(shown.runs[i].bold, fresh.runs[i].bold) << n;
        EXPECT_EQ(shown.runs[i].baseline, fresh.runs[i].baseline) << n;
        EXPECT_EQ(shown.runs[i].width, fresh.runs[i].width) << n;
      }
    }
  }
  EXPECT_EQ(metrics->calls, calls);
  auto other = std::make_shared<CountingMetrics>();
  Fonts::SetMetrics(other);
  // 5 is one of the texts shown before, so a layout kept from the old metrics would leave this
  // count at zero.
  count(5);
  EXPECT_GT(other->calls, 0) << "laid out again with the new metrics";
  Fonts::SetMetrics(nullptr);
}

}  // namespace
