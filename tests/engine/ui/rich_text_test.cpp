/*
 * Feeds markup strings to engine::ParseRichText and compares the runs that come back with runs
 * built by hand. A table covers well-formed, nested and malformed tags, a second test covers alpha
 * digits and parsing with rich text switched off, and a last one feeds random strings and checks
 * rules that hold for whatever comes out. Each parse stands alone, so the tests share nothing but
 * the helpers and two colours.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <random>

using engine::Color;
using engine::RichRun;

namespace {

RichRun Plain(std::string text) { return RichRun{std::move(text)}; }
// A size of 0 stands for text outside a size tag, so cases without one can leave the argument out.
RichRun Colored(std::string text, Color c, float size = 0) {
  RichRun r{std::move(text)};
  r.hasColor = true;
  r.color = c;
  r.size = size;
  return r;
}
RichRun Break() {
  RichRun r;
  r.lineBreak = true;
  return r;
}
RichRun Styled(std::string text, bool bold, bool italic, float size = 0) {
  RichRun r{std::move(text)};
  r.bold = bold;
  r.italic = italic;
  r.size = size;
  return r;
}

const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

struct Case {
  const char* name;
  const char* input;
  std::vector<RichRun> expected;
};

TEST(RichText, ParsesTagsBreaksAndMalformedMarkup) {
  const Case cases[] = {
      {"plain", "12 3", {Plain("12 3")}},
      {"empty", "", {}},
      {"colour then plain", "<color=#FF0000>1</color> 2", {Colored("1", kRed), Plain(" 2")}},
      {"clue line",
       "<color=#FFFFFF>2</color> <color=#FFFFFF>3</color>",
       {Colored("2", kWhite), Plain(" "), Colored("3", kWhite)}},
      {"same style joins", "<color=#FF0000>1</color><color=#FF0000>2</color>", {Colored("12", kRed)}},
      {"nesting",
       "<color=#FF0000>a<size=20>b</size>c</color>",
       {Colored("a", kRed), Colored("b", kRed, 20), Colored("c", kRed)}},
      {"inner colour wins",
       "<color=#FFFFFF>a<color=#FF0000>b</color>c</color>",
       {Colored("a", kWhite), Colored("b", kRed), Colored("c", kWhite)}},
      {"size in plain text", "7  <size=20>[10x10]</size>", {Plain("7  "), Styled("[10x10]", false, false, 20)}},
      {"bold italic", "<b>x<i>y</i></b>", {Styled("x", true, false), Styled("y", true, true)}},
      {"crossed closing",
       "<b><color=#FF0000>x</b>y</color>",
       {[] {
          // No helper sets both colour and bold, so the crossed case builds its first run here.
          // Closing b while color is still open ends the bold alone, and "y" stays red.
          auto r = Colored("x", kRed);
          r.bold = true;
          return r;
        }(),
        Colored("y", kRed)}},
      {"line breaks", "1\n2\n\n3", {Plain("1"), Break(), Plain("2"), Break(), Break(), Plain("3")}},
      {"break inside tag span", "<color=#FF0000>1\n2</color>", {Colored("1", kRed), Break(), Colored("2", kRed)}},
      {"unclosed tag runs to the end", "<b>bold", {Styled("bold", true, false)}},
      {"short colour", "<color=#12>x</color>", {Plain("<color=#12>x</color>")}},
      {"bad hex", "<color=#GG0000>x", {Plain("<color=#GG0000>x")}},
      {"colour name", "<color=red>x</color>", {Plain("<color=red>x</color>")}},
      {"size zero", "<size=0>x</size>", {Plain("<size=0>x</size>")}},
      {"size text", "<size=big>x</size>", {Plain("<size=big>x</size>")}},
      {"unknown tag", "<u>x</u>", {Plain("<u>x</u>")}},
      {"close without open", "x</b></color>", {Plain("x</b></color>")}},
      {"lone brackets", "a < b > c <", {Plain("a < b > c <")}},
      {"empty tag", "<>x", {Plain("<>x")}},
      {"bracket before a tag", "<<b>x</b>", {Plain("<"), Styled("x", true, false)}},
  };
  for (const Case& c : cases) {
    auto runs = engine::ParseRichText(c.input);
    // A wrong count ends the test here, which keeps the loop below from indexing past the expected
    // runs.
    ASSERT_EQ(runs.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], c.expected[i]) << c.name << " run " << i;
  }
}

TEST(RichText, AlphaDigitsAndRichTextOff) {
  auto runs = engine::ParseRichText("<color=#00FF0080>g</color>");
  ASSERT_EQ(runs.size(), 1u);
  // The last two digits are alpha: hex 80 is 128, so 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(runs[0].color.a, 128 / 255.0f);
  EXPECT_FLOAT_EQ(runs[0].color.g, 1);

  // With the flag false the tags stay as text, but the newline still splits: "<b>x</b>", a break,
  // then "y".
  auto off = engine::ParseRichText("<b>x</b>\ny", false);
  ASSERT_EQ(off.size(), 3u);
  EXPECT_EQ(off[0], Plain("<b>x</b>"));
  EXPECT_TRUE(off[1].lineBreak);
}

TEST(RichText, RandomMarkupNeverBreaksTheParser) {
  const char alphabet[] = "<>/=#bicolrsze0123456789ABCDEF \n";
  // The fixed seed gives the same strings on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int n = 0; n < 3000; ++n) {
    // Lengths run from 0 to 39, so empty input is tried too.
    std::string s(rng() % 40, ' ');
    // The - 1 leaves out the string's closing zero byte.
    for (char& ch : s) ch = alphabet[rng() % (sizeof alphabet - 1)];
    size_t visible = 0;
    for (const RichRun& r : engine::ParseRichText(s)) {
      EXPECT_EQ(r.text.find('\n'), std::string::npos);
      EXPECT_FALSE(r.lineBreak && !r.text.empty());
      // A break run has no text but stands for one newline of the input, so it counts as one
      // character.
      visible += r.text.size() + (r.lineBreak ? 1 : 0);
    }
    // Tags can vanish from the output, but nothing may be added or doubled, so the input length is
    // the upper limit.
    EXPECT_LE(visible, s.size());
  }
}

}  // namespace
